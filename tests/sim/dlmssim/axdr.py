"""A-XDR data values (IEC 62056-6-2 Data CHOICE): codec and the JSON form of tables."""
import datetime
import struct
from dataclasses import dataclass


class AxdrError(Exception):
    pass


NULL, ARRAY, STRUCTURE, BOOLEAN, BIT_STRING = 0, 1, 2, 3, 4
DOUBLE_LONG, DOUBLE_LONG_UNSIGNED = 5, 6
OCTET_STRING, VISIBLE_STRING, UTF8_STRING, BCD = 9, 10, 12, 13
INTEGER, LONG, UNSIGNED, LONG_UNSIGNED = 15, 16, 17, 18
COMPACT_ARRAY, LONG64, LONG64_UNSIGNED, ENUM = 19, 20, 21, 22
FLOAT32, FLOAT64, DATE_TIME, DATE, TIME = 23, 24, 25, 26, 27

# tag -> (struct format, JSON key); fixed-size numbers.
FIXED = {
    BOOLEAN: (">B", "bool"), DOUBLE_LONG: (">i", "i32"), DOUBLE_LONG_UNSIGNED: (">I", "u32"),
    BCD: (">b", "bcd"), INTEGER: (">b", "i8"), LONG: (">h", "i16"), UNSIGNED: (">B", "u8"),
    LONG_UNSIGNED: (">H", "u16"), LONG64: (">q", "i64"), LONG64_UNSIGNED: (">Q", "u64"),
    ENUM: (">B", "enum"), FLOAT32: (">f", "f32"), FLOAT64: (">d", "f64"),
}
FIXED_RAW = {DATE_TIME: 12, DATE: 5, TIME: 4}
STRINGS = {OCTET_STRING: "octets", VISIBLE_STRING: "visible", UTF8_STRING: "utf8"}


@dataclass(frozen=True)
class Data:
    tag: int
    value: object = None

    def encode(self) -> bytes:
        return encode(self)


def encode_length(n: int) -> bytes:
    if n < 0x80:
        return bytes((n,))
    size = (n.bit_length() + 7) // 8
    return bytes((0x80 | size,)) + n.to_bytes(size, "big")


def decode_length(buf: bytes, pos: int):
    if pos >= len(buf):
        raise AxdrError("length cut")
    first = buf[pos]
    if first < 0x80:
        return first, pos + 1
    size = first & 0x7F
    if size == 0 or size > 4 or pos + 1 + size > len(buf):
        raise AxdrError("bad length")
    return int.from_bytes(buf[pos + 1:pos + 1 + size], "big"), pos + 1 + size


def encode(d: Data) -> bytes:
    tag = d.tag
    if tag == NULL:
        return b"\x00"
    if tag in (ARRAY, STRUCTURE):
        return bytes((tag,)) + encode_length(len(d.value)) + b"".join(encode(x) for x in d.value)
    if tag in FIXED:
        value = int(bool(d.value)) if tag == BOOLEAN else d.value
        return bytes((tag,)) + struct.pack(FIXED[tag][0], value)
    if tag in STRINGS:
        raw = d.value.encode() if isinstance(d.value, str) else bytes(d.value)
        return bytes((tag,)) + encode_length(len(raw)) + raw
    if tag == BIT_STRING:
        bits = d.value                      # text of '0'/'1'
        raw = int(bits.ljust((len(bits) + 7) // 8 * 8, "0") or "0", 2).to_bytes((len(bits) + 7) // 8, "big")
        return bytes((tag,)) + encode_length(len(bits)) + raw
    if tag in FIXED_RAW:
        return bytes((tag,)) + bytes(d.value)
    raise AxdrError("cannot encode tag %d" % tag)


def decode(buf: bytes, pos: int = 0, depth: int = 0):
    """(Data, next position); raises AxdrError on truncation or unknown tags."""
    if depth > 32:
        raise AxdrError("nesting too deep")
    if pos >= len(buf):
        raise AxdrError("data cut")
    tag, pos = buf[pos], pos + 1
    if tag == NULL:
        return Data(NULL), pos
    if tag in (ARRAY, STRUCTURE):
        count, pos = decode_length(buf, pos)
        items = []
        for _ in range(count):
            item, pos = decode(buf, pos, depth + 1)
            items.append(item)
        return Data(tag, tuple(items)), pos
    if tag in FIXED:
        fmt = FIXED[tag][0]
        size = struct.calcsize(fmt)
        if pos + size > len(buf):
            raise AxdrError("number cut")
        (value,) = struct.unpack(fmt, buf[pos:pos + size])
        return Data(tag, bool(value) if tag == BOOLEAN else value), pos + size
    if tag in STRINGS or tag == BIT_STRING:
        length, pos = decode_length(buf, pos)
        size = (length + 7) // 8 if tag == BIT_STRING else length
        if pos + size > len(buf):
            raise AxdrError("string cut")
        raw = bytes(buf[pos:pos + size])
        if tag == BIT_STRING:
            return Data(tag, "".join(format(b, "08b") for b in raw)[:length]), pos + size
        if tag == OCTET_STRING:
            return Data(tag, raw), pos + size
        return Data(tag, raw.decode("latin-1" if tag == VISIBLE_STRING else "utf-8")), pos + size
    if tag in FIXED_RAW:
        size = FIXED_RAW[tag]
        if pos + size > len(buf):
            raise AxdrError("date cut")
        return Data(tag, bytes(buf[pos:pos + size])), pos + size
    raise AxdrError("unknown tag %d" % tag)


def decode_all(buf: bytes) -> Data:
    value, pos = decode(buf)
    if pos != len(buf):
        raise AxdrError("trailing bytes")
    return value


# --- COSEM date-time (octet-string of 12) ---------------------------------

NOT_SPECIFIED_DEVIATION = -0x8000


def encode_datetime(dt: datetime.datetime, deviation: int = NOT_SPECIFIED_DEVIATION, status: int = 0) -> bytes:
    return (dt.year.to_bytes(2, "big") + bytes((dt.month, dt.day, dt.isoweekday(), dt.hour, dt.minute,
                                                 dt.second, dt.microsecond // 10000))
            + deviation.to_bytes(2, "big", signed=True) + bytes((status,)))


def decode_datetime(raw: bytes):
    """datetime of a 12-byte COSEM date-time; unspecified fields (0xFF) count as their minimum."""
    if len(raw) != 12:
        raise AxdrError("date-time must have 12 bytes")
    year = int.from_bytes(raw[0:2], "big")
    def field(v, low):
        return low if v == 0xFF else v
    try:
        return datetime.datetime(1 if year == 0xFFFF else year, field(raw[2], 1), field(raw[3], 1),
                                 field(raw[5], 0), field(raw[6], 0), field(raw[7], 0),
                                 0 if raw[8] == 0xFF else raw[8] * 10000)
    except ValueError as err:
        raise AxdrError("invalid date-time") from err


def weekday_consistent(raw: bytes) -> bool:
    """Day of week of a date (byte 4): 1 Monday to 7 Sunday or 0xFF; given with a full date, it is the date's."""
    weekday = raw[4]
    if weekday == 0xFF:
        return True
    if not 1 <= weekday <= 7:
        return False
    year, month, day = int.from_bytes(raw[0:2], "big"), raw[2], raw[3]
    if year == 0xFFFF or not 1 <= month <= 12 or not 1 <= day <= 31:
        return True                      # unspecified or special day: nothing to compare with
    try:
        return datetime.date(year, month, day).isoweekday() == weekday
    except ValueError:
        return False


# --- JSON form used by object tables --------------------------------------
# {"u32": 5}, {"octets": "0102"}, {"visible": "abc"}, {"struct": [...]}, {"array": [...]},
# {"datetime": "2024-01-02T03:04:05"} (octet-string of 12), {"bits": "1010"}, {"null": null},
# {"date": "2024-01-02"} and {"time": "03:04:05"} (octet-strings of 5 and 4).

JSON_KEYS = {key: tag for tag, (_, key) in FIXED.items()}


def from_json(obj) -> Data:
    if isinstance(obj, Data):
        return obj
    if not isinstance(obj, dict) or len(obj) != 1:
        raise AxdrError("a value is an object with one key: %r" % (obj,))
    (key, value), = obj.items()
    if key in JSON_KEYS:
        tag = JSON_KEYS[key]
        return Data(tag, bool(value) if tag == BOOLEAN else value)
    if key == "null":
        return Data(NULL)
    if key == "array":
        return Data(ARRAY, tuple(from_json(x) for x in value))
    if key == "struct":
        return Data(STRUCTURE, tuple(from_json(x) for x in value))
    if key == "octets":
        return Data(OCTET_STRING, bytes.fromhex(value))
    if key == "visible":
        return Data(VISIBLE_STRING, value)
    if key == "utf8":
        return Data(UTF8_STRING, value)
    if key == "bits":
        return Data(BIT_STRING, value)
    if key == "datetime":
        return Data(OCTET_STRING, encode_datetime(datetime.datetime.fromisoformat(value)))
    if key == "date":
        d = datetime.date.fromisoformat(value)
        return Data(OCTET_STRING, d.year.to_bytes(2, "big") + bytes((d.month, d.day, d.isoweekday())))
    if key == "time":
        t = datetime.time.fromisoformat(value)
        return Data(OCTET_STRING, bytes((t.hour, t.minute, t.second, t.microsecond // 10000)))
    raise AxdrError("unknown value key %r" % key)


def to_json(d: Data):
    if d.tag == NULL:
        return {"null": None}
    if d.tag in FIXED:
        return {FIXED[d.tag][1]: d.value}
    if d.tag == ARRAY:
        return {"array": [to_json(x) for x in d.value]}
    if d.tag == STRUCTURE:
        return {"struct": [to_json(x) for x in d.value]}
    if d.tag == OCTET_STRING:
        return {"octets": d.value.hex()}
    if d.tag == BIT_STRING:
        return {"bits": d.value}
    if d.tag in STRINGS:
        return {STRINGS[d.tag]: d.value}
    return {"raw": encode(d).hex()}


def u32(v): return Data(DOUBLE_LONG_UNSIGNED, v)
def u16(v): return Data(LONG_UNSIGNED, v)
def u8(v): return Data(UNSIGNED, v)
def i8(v): return Data(INTEGER, v)
def enum(v): return Data(ENUM, v)
def octets(v): return Data(OCTET_STRING, bytes(v))
def boolean(v): return Data(BOOLEAN, bool(v))
def structure(*items): return Data(STRUCTURE, tuple(items))
def array(items): return Data(ARRAY, tuple(items))
