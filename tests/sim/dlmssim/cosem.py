"""COSEM interface classes served by the simulated meter.

Each object answers get/set/action with A-XDR `Data` values or raises
`AccessError` / `ActionError` with the data-access or action result code.
"""
import datetime
import time
import zlib

from . import axdr
from .axdr import Data

# Data-access-result and action-result codes (IEC 62056-5-3).
SUCCESS = 0
HARDWARE_FAULT = 1
TEMPORARY_FAILURE = 2
READ_WRITE_DENIED = 3
OBJECT_UNDEFINED = 4
OBJECT_CLASS_INCONSISTENT = 9
OBJECT_UNAVAILABLE = 11
TYPE_UNMATCHED = 12
SCOPE_OF_ACCESS_VIOLATED = 13
DATA_BLOCK_UNAVAILABLE = 14
LONG_GET_ABORTED = 15
NO_LONG_GET_IN_PROGRESS = 16
LONG_SET_ABORTED = 17
NO_LONG_SET_IN_PROGRESS = 18
DATA_BLOCK_NUMBER_INVALID = 19
OTHER_REASON = 250


class AccessError(Exception):
    def __init__(self, code: int):
        super().__init__("data-access-result %d" % code)
        self.code = code


class ActionError(Exception):
    def __init__(self, code: int):
        super().__init__("action-result %d" % code)
        self.code = code


# Reply faults of one attribute, as a meter that answers badly would.
REPLY_FAULTS = {"wrong_tag", "short_octets", "wrong_count"}


def malformed(value: Data, fault: str) -> Data:
    """The value spoilt one way: "wrong_tag" answers it with another type,
    "short_octets" cuts the first octet-string by one byte, "wrong_count"
    drops the last element of the first structure (of the value itself when
    it is an array of no structures)."""
    if fault == "wrong_tag":
        return Data(axdr.VISIBLE_STRING, "?") if value.tag != axdr.VISIBLE_STRING else axdr.u8(0)
    done = [False]

    def walk(d: Data) -> Data:
        if done[0]:
            return d
        if fault == "short_octets" and d.tag == axdr.OCTET_STRING and d.value:
            done[0] = True
            return Data(d.tag, bytes(d.value[:-1]))
        if fault == "wrong_count" and d.tag == axdr.STRUCTURE and d.value:
            done[0] = True
            return Data(d.tag, tuple(d.value[:-1]))
        if d.tag in (axdr.ARRAY, axdr.STRUCTURE):
            return Data(d.tag, tuple(walk(x) for x in d.value))
        return d

    spoilt = walk(value)
    if fault == "wrong_count" and not done[0] and value.tag == axdr.ARRAY and value.value:
        return Data(value.tag, tuple(value.value[:-1]))
    return spoilt


def ln_bytes(text: str) -> bytes:
    parts = [int(p) for p in text.replace("-", ".").replace(":", ".").replace("*", ".").split(".")]
    if len(parts) != 6 or any(not 0 <= p <= 255 for p in parts):
        raise ValueError("logical name %r must have six fields 0-255" % text)
    return bytes(parts)


def ln_text(ln: bytes) -> str:
    return ".".join(str(b) for b in ln)


class CosemObject:
    """Generic object: stored attributes, optional per-attribute refusals."""
    class_id = 1
    version = 0

    def __init__(self, ln: bytes, attributes=None, *, read_only=(), no_read=(), errors=None, class_id=None,
                 version=None, reply_faults=None, octet_length=None):
        self.ln = ln
        self.reply_faults = {int(k): v for k, v in (reply_faults or {}).items()}
        self.octet_length = octet_length
        if class_id is not None:
            self.class_id = class_id
        if version is not None:
            self.version = version
        self.attributes = dict(attributes or {})
        self.read_only = set(read_only)
        self.no_read = set(no_read)
        self.errors = errors or {}

    # -- refusal hooks set by the table ---------------------------------
    def _forced(self, service: str, index: int):
        code = self.errors.get(service, {}).get(index)
        if code is not None:
            raise (ActionError if service == "action" else AccessError)(code)

    def get(self, attr: int, selector: int = 0, params: Data = None, ctx=None) -> Data:
        self._forced("get", attr)
        if attr == 1:
            return axdr.octets(self.ln)
        if attr in self.no_read:
            raise AccessError(READ_WRITE_DENIED)
        value = self.get_selected(attr, selector, params, ctx) if selector else self.read(attr, ctx)
        fault = self.reply_faults.get(attr)
        return malformed(value, fault) if fault else value

    def read(self, attr: int, ctx) -> Data:
        if attr not in self.attributes:
            raise AccessError(OBJECT_UNDEFINED)
        return self.attributes[attr]

    def get_selected(self, attr, selector, params, ctx) -> Data:
        raise AccessError(SCOPE_OF_ACCESS_VIOLATED)

    def set(self, attr: int, value: Data, ctx=None):
        self._forced("set", attr)
        if attr == 1 or attr in self.read_only:
            raise AccessError(READ_WRITE_DENIED)
        if attr not in self.attributes:
            raise AccessError(OBJECT_UNDEFINED)
        self.write(attr, value, ctx)

    def write(self, attr: int, value: Data, ctx):
        old = self.attributes[attr]
        if old.tag != value.tag and old.tag != axdr.NULL:
            raise AccessError(TYPE_UNMATCHED)
        if self.octet_length is not None and value.tag == axdr.OCTET_STRING and len(value.value) != self.octet_length:
            raise AccessError(TYPE_UNMATCHED)
        self.attributes[attr] = value

    def action(self, method: int, params: Data = None, ctx=None):
        self._forced("action", method)
        return self.invoke(method, params, ctx)

    def invoke(self, method, params, ctx):
        raise ActionError(OBJECT_UNDEFINED)


class DataObject(CosemObject):
    class_id = 1


class SelectedDataObject(DataObject):
    """A data object whose value is read with access parameters (a firmware
    check over an address range): any selector gives attribute 2, and the
    parameters are reported in a `selected` event."""

    def __init__(self, ln, attributes=None, *, crc_image=None, **kw):
        super().__init__(ln, attributes, **kw)
        # {"size": N}: the meter holds an image of N bytes (byte i is i * 7
        # mod 256) and answers {start, length} with the CRC-32 of that range.
        self.crc_image = crc_image

    def get_selected(self, attr, selector, params, ctx):
        ctx.app.emit("selected", ln=ln_text(self.ln), selector=selector,
                     params=axdr.encode(params).hex().upper() if params is not None else "")
        if self.crc_image is None:
            return self.read(attr, ctx)
        try:
            start, length = (int(item.value) for item in params.value)
        except (TypeError, ValueError, AttributeError):
            raise AccessError(TYPE_UNMATCHED)
        size = int(self.crc_image["size"])
        if start + length > size:
            raise AccessError(SCOPE_OF_ACCESS_VIOLATED)
        image = bytes((i * 7) & 0xFF for i in range(start, start + length))
        return axdr.u32(zlib.crc32(image))


class Register(CosemObject):
    class_id = 3

    def invoke(self, method, params, ctx):
        if method != 1:
            raise ActionError(OBJECT_UNDEFINED)
        old = self.attributes.get(2, Data(axdr.NULL))
        self.attributes[2] = Data(old.tag, 0) if old.tag in axdr.FIXED else old


class ExtendedRegister(Register):
    """Extended register (class 4): a register with status (4) and capture time (5)."""
    class_id = 4


class Clock(CosemObject):
    """Attribute 2 runs from the configured start time; a SET moves it."""
    class_id = 8

    def __init__(self, ln, attributes=None, *, start=None, deviation=axdr.NOT_SPECIFIED_DEVIATION, **kw):
        super().__init__(ln, attributes, **kw)
        self.base = start or datetime.datetime.now().replace(microsecond=0)
        self.base_mono = time.monotonic()
        self.deviation = deviation
        self.attributes.setdefault(2, Data(axdr.OCTET_STRING, b""))
        self.attributes.setdefault(3, Data(axdr.LONG, 0))
        self.attributes.setdefault(4, Data(axdr.UNSIGNED, 0))

    def now(self) -> datetime.datetime:
        return self.base + datetime.timedelta(seconds=int(time.monotonic() - self.base_mono))

    def read(self, attr, ctx):
        if attr == 2:
            return axdr.octets(axdr.encode_datetime(self.now(), self.deviation,
                                                    self.attributes[4].value))
        return super().read(attr, ctx)

    def write(self, attr, value, ctx):
        if attr == 2:
            if value.tag != axdr.OCTET_STRING or len(value.value) != 12:
                raise AccessError(TYPE_UNMATCHED)
            if ctx is not None:
                ctx.app.emit("clock_set", weekday=value.value[4])
                if ctx.check_weekday and not axdr.weekday_consistent(value.value):
                    raise AccessError(OTHER_REASON)
            try:
                self.base = axdr.decode_datetime(value.value)
            except axdr.AxdrError:
                raise AccessError(TYPE_UNMATCHED)
            self.base_mono = time.monotonic()
            return
        super().write(attr, value, ctx)

    def invoke(self, method, params, ctx):
        if method not in range(1, 7):
            raise ActionError(OBJECT_UNDEFINED)


def _capture_key(definition: Data):
    items = definition.value
    return items[0].value, bytes(items[1].value), items[2].value


class ProfileGeneric(CosemObject):
    """Buffer of rows with selective access by range (selector 1) and by entry (selector 2)."""
    class_id = 7
    version = 1

    def __init__(self, ln, attributes=None, *, rows=(), **kw):
        super().__init__(ln, attributes, **kw)
        self.rows = [tuple(r) for r in rows]
        self.attributes.setdefault(3, axdr.array([]))
        self.attributes.setdefault(4, axdr.u32(0))
        self.attributes.setdefault(5, axdr.enum(1))
        self.attributes.setdefault(6, axdr.structure(axdr.u16(0), axdr.octets(bytes(6)), axdr.i8(0), axdr.u16(0)))
        self.attributes.setdefault(8, axdr.u32(max(len(self.rows), 1000)))

    @property
    def columns(self):
        return [_capture_key(c) for c in self.attributes[3].value]

    def read(self, attr, ctx):
        if attr == 2:
            return self._buffer(self.rows, None)
        if attr == 7:
            return axdr.u32(len(self.rows))
        return super().read(attr, ctx)

    def _buffer(self, rows, columns):
        out = []
        for row in rows:
            out.append(Data(axdr.STRUCTURE, tuple(row[i] for i in columns) if columns is not None else row))
        return axdr.array(out)

    def get_selected(self, attr, selector, params, ctx):
        if attr != 2 or params is None or params.tag != axdr.STRUCTURE:
            raise AccessError(SCOPE_OF_ACCESS_VIOLATED)
        try:
            if selector == 1:
                if ctx is not None and ctx.check_weekday and not all(
                        axdr.weekday_consistent(v.value) for v in params.value[1:3]
                        if v.tag == axdr.OCTET_STRING and len(v.value) == 12):
                    raise AccessError(OTHER_REASON)
                return self._by_range(params.value)
            if selector == 2:
                return self._by_entry(params.value)
        except (IndexError, AttributeError, TypeError, axdr.AxdrError):
            raise AccessError(TYPE_UNMATCHED)
        raise AccessError(SCOPE_OF_ACCESS_VIOLATED)

    def _selected_columns(self, selected: Data):
        if not selected.value:
            return None
        columns = self.columns
        picked = []
        for definition in selected.value:
            key = _capture_key(definition)
            if key not in columns:
                raise AccessError(SCOPE_OF_ACCESS_VIOLATED)
            picked.append(columns.index(key))
        return picked

    def _by_range(self, items):
        restricting, low, high, selected = items
        key = _capture_key(restricting)
        columns = self.columns
        if key in columns:
            col = columns.index(key)
            chosen = [r for r in self.rows if _between(r[col], low, high)]
        elif low.tag in (axdr.DOUBLE_LONG_UNSIGNED, axdr.LONG_UNSIGNED, axdr.UNSIGNED):
            # restricting object outside the columns (a record counter): 1-based entry numbers
            chosen = self.rows[max(low.value, 1) - 1:high.value]
        else:
            raise AccessError(SCOPE_OF_ACCESS_VIOLATED)
        return self._buffer(chosen, self._selected_columns(selected))

    def _by_entry(self, items):
        from_entry, to_entry, from_col, to_col = (i.value for i in items)
        last = len(self.rows) if to_entry == 0 else to_entry
        chosen = self.rows[max(from_entry, 1) - 1:last]
        ncols = len(self.columns) or (len(self.rows[0]) if self.rows else 0)
        last_col = ncols if to_col == 0 else min(to_col, ncols)
        return self._buffer(chosen, list(range(max(from_col, 1) - 1, last_col)))

    def invoke(self, method, params, ctx):
        if method == 1:
            self.rows.clear()
        elif method == 2:
            self.rows.append(tuple(ctx.capture(key) for key in self.columns))
        else:
            raise ActionError(OBJECT_UNDEFINED)


def _comparable(value: Data):
    if value.tag == axdr.OCTET_STRING and len(value.value) == 12:
        return axdr.decode_datetime(value.value)
    if value.tag in axdr.FIXED:
        return value.value
    raise AccessError(TYPE_UNMATCHED)


def _between(value, low, high) -> bool:
    return _comparable(low) <= _comparable(value) <= _comparable(high)


class ActivityCalendar(CosemObject):
    class_id = 20

    def __init__(self, ln, attributes=None, **kw):
        super().__init__(ln, attributes, **kw)
        defaults = {2: axdr.octets(b""), 3: axdr.array([]), 4: axdr.array([]), 5: axdr.array([]),
                    6: axdr.octets(b""), 7: axdr.array([]), 8: axdr.array([]), 9: axdr.array([]),
                    10: axdr.octets(b"\xff\xff\xff\xff\xff\xff\xff\xff\xff\x80\x00\xff")}
        for k, v in defaults.items():
            self.attributes.setdefault(k, v)

    def write(self, attr, value, ctx):
        self.attributes[attr] = value         # tables replace whole, whatever their length

    def invoke(self, method, params, ctx):
        if method != 1:
            raise ActionError(OBJECT_UNDEFINED)
        for active, passive in zip(range(2, 6), range(6, 10)):
            self.attributes[active] = self.attributes[passive]


# image_transfer_status values
IMG_NOT_INITIATED, IMG_INITIATED, IMG_VERIFY_INITIATED, IMG_VERIFY_OK, IMG_VERIFY_FAILED = 0, 1, 2, 3, 4
IMG_ACTIVATE_INITIATED, IMG_ACTIVATE_OK, IMG_ACTIVATE_FAILED = 5, 6, 7


class ImageTransfer(CosemObject):
    """Image transfer (class 18) with its status machine.

    Behaviour settings: verify / activate = "success" | "fail" | "async" (the method
    answers temporary-failure and the status stays "initiated" for `pending_reads`
    status reads), `reset_after_activation` (status reads 0 after activation).
    """
    class_id = 18

    def __init__(self, ln, attributes=None, *, block_size=64, enabled=True, verify="success",
                 activate="success", pending_reads=1, reset_after_activation=False, **kw):
        super().__init__(ln, attributes, **kw)
        self.block_size = block_size
        self.attributes.setdefault(5, axdr.boolean(enabled))
        self.verify_mode, self.activate_mode = verify, activate
        self.pending_reads = pending_reads
        self.reset_after_activation = reset_after_activation
        self.status = IMG_NOT_INITIATED
        self.identifier, self.size, self.blocks = b"", 0, {}
        self._pending = 0
        self._pending_target = None

    @property
    def block_count(self):
        return (self.size + self.block_size - 1) // self.block_size if self.block_size else 0

    def image(self) -> bytes:
        return b"".join(self.blocks.get(i, b"") for i in range(self.block_count))

    def first_missing(self):
        for i in range(self.block_count):
            if i not in self.blocks:
                return i
        return self.block_count

    def read(self, attr, ctx):
        if attr == 2:
            return axdr.u32(self.block_size)
        if attr == 3:
            return Data(axdr.BIT_STRING, "".join("1" if i in self.blocks else "0" for i in range(self.block_count)))
        if attr == 4:
            return axdr.u32(self.first_missing())
        if attr == 6:
            return axdr.enum(self._read_status())
        if attr == 7:
            return axdr.array([axdr.structure(axdr.u32(self.size), axdr.octets(self.identifier),
                                              axdr.octets(b""))] if self.identifier else [])
        return super().read(attr, ctx)

    def _read_status(self):
        if self._pending_target is not None:
            if self._pending <= 0:
                self.status, self._pending_target = self._pending_target, None
            else:
                self._pending -= 1
        elif self.status == IMG_ACTIVATE_OK and self.reset_after_activation:
            self.status = IMG_NOT_INITIATED
            return IMG_ACTIVATE_OK
        return self.status

    def write(self, attr, value, ctx):
        if attr != 5:
            raise AccessError(READ_WRITE_DENIED)
        if value.tag != axdr.BOOLEAN:
            raise AccessError(TYPE_UNMATCHED)
        super().write(attr, value, ctx)

    def invoke(self, method, params, ctx):
        if method == 1:
            return self._initiate(params)
        if method == 2:
            return self._block(params)
        if method == 3:
            return self._finish("verify", IMG_VERIFY_INITIATED, IMG_VERIFY_OK, IMG_VERIFY_FAILED)
        if method == 4:
            if self.status != IMG_VERIFY_OK:
                raise ActionError(OTHER_REASON)
            return self._finish("activate", IMG_ACTIVATE_INITIATED, IMG_ACTIVATE_OK, IMG_ACTIVATE_FAILED)
        raise ActionError(OBJECT_UNDEFINED)

    def _initiate(self, params):
        if not self.attributes[5].value:
            raise ActionError(READ_WRITE_DENIED)
        try:
            ident, size = params.value
            self.identifier, self.size = bytes(ident.value), int(size.value)
        except (TypeError, ValueError, AttributeError):
            raise ActionError(TYPE_UNMATCHED)
        self.blocks, self.status, self._pending_target = {}, IMG_INITIATED, None

    def _block(self, params):
        if self.status != IMG_INITIATED:
            raise ActionError(TEMPORARY_FAILURE if self.status == IMG_NOT_INITIATED else OTHER_REASON)
        try:
            number, data = params.value
            number, data = int(number.value), bytes(data.value)
        except (TypeError, ValueError, AttributeError):
            raise ActionError(TYPE_UNMATCHED)
        last = self.block_count - 1
        expected = self.size - last * self.block_size if number == last else self.block_size
        if number > last or len(data) != expected:
            raise ActionError(OTHER_REASON)
        self.blocks[number] = data

    def _finish(self, which, initiated, ok, failed):
        mode = self.verify_mode if which == "verify" else self.activate_mode
        complete = self.first_missing() == self.block_count and self.block_count > 0
        outcome = ok if complete and mode != "fail" else failed
        if mode == "async":
            self.status, self._pending_target, self._pending = initiated, outcome, self.pending_reads
            raise ActionError(TEMPORARY_FAILURE)
        self.status = outcome
        if outcome == failed:
            raise ActionError(OTHER_REASON)


class AssociationLN(CosemObject):
    """Current association (0.0.40.0.0.255): object list, HLS pass 3 via method 1."""
    class_id = 15
    version = 1

    def read(self, attr, ctx):
        if attr == 2:
            return ctx.object_list()
        if attr == 3:
            return axdr.structure(Data(axdr.INTEGER, ctx.client_sap), axdr.u16(ctx.server_sap))
        if attr == 6:
            return axdr.octets(bytes((0x60, 0x85, 0x74, 0x05, 0x08, 0x02, ctx.mechanism)))
        if attr == 7:
            raise AccessError(READ_WRITE_DENIED)
        if attr == 8:
            return axdr.enum(2 if ctx.authenticated else 1)
        return super().read(attr, ctx)

    def set(self, attr, value, ctx=None):
        if attr != 7:
            return super().set(attr, value, ctx)
        self._forced("set", attr)
        if value.tag != axdr.OCTET_STRING:
            raise AccessError(TYPE_UNMATCHED)
        # The new LLS secret holds from the next association on.
        ctx.app.cfg.lls_password = bytes(value.value).decode("latin-1")
        ctx.app.emit("lls_secret", length=len(value.value))

    def invoke(self, method, params, ctx):
        if method == 1:
            return ctx.reply_to_hls(params)
        raise ActionError(OBJECT_UNDEFINED)


class SecuritySetup(CosemObject):
    """Security setup (class 64): policy, titles, key transfer with AES key wrap."""
    class_id = 64
    version = 1

    def read(self, attr, ctx):
        if attr == 2:
            return axdr.enum(ctx.policy)
        if attr == 3:
            return axdr.enum(0)
        if attr == 4:
            return axdr.octets(ctx.client_title)
        if attr == 5:
            return axdr.octets(ctx.keys.system_title)
        return super().read(attr, ctx)

    def invoke(self, method, params, ctx):
        if method == 1:
            return None
        if method == 2:
            try:
                transfers = [(int(s.value[0].value), bytes(s.value[1].value)) for s in params.value]
            except (TypeError, AttributeError, IndexError, ValueError):
                raise ActionError(TYPE_UNMATCHED)
            ctx.transfer_keys(transfers)
            return None
        raise ActionError(OBJECT_UNDEFINED)


class MakerMethods(CosemObject):
    """An object of a maker's own class (129 and the like) whose listed
    methods succeed; each call reports its parameters as a `method_params`
    event (A-XDR hex), so a test can see what the client sent."""

    def __init__(self, ln, attributes=None, *, methods=(), **kw):
        super().__init__(ln, attributes, **kw)
        self.methods = set(methods)

    def invoke(self, method, params, ctx):
        if method not in self.methods:
            raise ActionError(OBJECT_UNDEFINED)
        ctx.app.emit("method_params", ln=ln_text(self.ln), method=method,
                     params=axdr.encode(params).hex() if params is not None else "")


def _shaped(value: Data, shape) -> bool:
    """True when `value` is an array whose elements are structures of the
    given element tags (an octet-string tag may carry a fixed length)."""
    if value.tag != axdr.ARRAY:
        return False
    for item in value.value:
        if item.tag != axdr.STRUCTURE or len(item.value) != len(shape):
            return False
        for element, (tag, length) in zip(item.value, shape):
            if element.tag != tag or (length is not None and len(element.value) != length):
                return False
    return True


class TypedTable(CosemObject):
    """An object whose table attributes take only values of their COSEM
    shape; anything else is refused with type-unmatched."""
    SHAPES = {}
    DEFAULTS = {}

    def __init__(self, ln, attributes=None, **kw):
        super().__init__(ln, attributes, **kw)
        for attr, value in self.DEFAULTS.items():
            self.attributes.setdefault(attr, value)

    def write(self, attr, value, ctx):
        shape = self.SHAPES.get(attr)
        if shape is not None and not _shaped(value, shape):
            raise AccessError(TYPE_UNMATCHED)
        super().write(attr, value, ctx)


class SpecialDaysTable(TypedTable):
    """Special days (class 11): attribute 2 holds {index, date, day id} entries."""
    class_id = 11
    SHAPES = {2: ((axdr.LONG_UNSIGNED, None), (axdr.OCTET_STRING, 5), (axdr.UNSIGNED, None))}
    DEFAULTS = {2: axdr.array([])}


class SingleActionSchedule(TypedTable):
    """Single action schedule (class 22): attribute 4 holds {time, date} entries."""
    class_id = 22
    SHAPES = {4: ((axdr.OCTET_STRING, 4), (axdr.OCTET_STRING, 5))}
    DEFAULTS = {2: axdr.structure(axdr.octets(bytes((0, 0, 10, 0, 1, 255))), axdr.u16(1)), 3: axdr.enum(1),
                4: axdr.array([axdr.structure(axdr.octets(bytes(4)), axdr.octets(b"\xff\xff\xff\x01\xff"))])}


# Disconnect control states (control_state, attribute 3).
DISCONNECTED, CONNECTED, READY_FOR_RECONNECTION = 0, 1, 2


class DisconnectControl(CosemObject):
    """Disconnect control (class 70): method 1 opens the relay, method 2
    closes it; output_state (2) and control_state (3) follow. Each method
    takes integer 0 and reports a `relay` event."""
    class_id = 70

    def __init__(self, ln, attributes=None, **kw):
        super().__init__(ln, attributes, **kw)
        self.attributes.setdefault(2, axdr.boolean(True))
        self.attributes.setdefault(3, axdr.enum(CONNECTED))
        self.attributes.setdefault(4, axdr.enum(4))
        self.read_only |= {2, 3}

    def invoke(self, method, params, ctx):
        if method not in (1, 2):
            raise ActionError(OBJECT_UNDEFINED)
        if params is None or params.tag != axdr.INTEGER:
            raise ActionError(TYPE_UNMATCHED)
        closed = method == 2
        self.attributes[2] = axdr.boolean(closed)
        self.attributes[3] = axdr.enum(CONNECTED if closed else DISCONNECTED)
        ctx.app.emit("relay", ln=ln_text(self.ln), closed=int(closed))


class Limiter(CosemObject):
    """Limiter (class 71): thresholds (4, 5) and durations (6, 7), each a
    double-long-unsigned; a value of another type is refused."""
    class_id = 71

    def __init__(self, ln, attributes=None, **kw):
        super().__init__(ln, attributes, **kw)
        for attr in (4, 5, 6, 7):
            self.attributes.setdefault(attr, axdr.u32(0))


CLASSES = {1: DataObject, 3: Register, 4: ExtendedRegister, 7: ProfileGeneric, 8: Clock, 15: AssociationLN,
           11: SpecialDaysTable, 18: ImageTransfer, 20: ActivityCalendar, 22: SingleActionSchedule,
           64: SecuritySetup, 70: DisconnectControl, 71: Limiter}
