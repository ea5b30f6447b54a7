"""The meter's application layer: association (AARQ/AARE, HLS passes), ciphering and xDLMS services."""
import os
from dataclasses import dataclass, field

from . import acse, axdr, cosem, security, xdlms
from .axdr import Data
from .config import MeterConfig, ObjectTable
from .xdlms import ApduError, Reader

ASSOCIATION_LN = bytes((0, 0, 40, 0, 0, 255))
GLO_OVERHEAD = 1 + 3 + 5 + security.TAG_LENGTH     # tag, length, SC + counter, tag
BLOCK_HEADER = 3 + 1 + 4 + 1 + 3                    # C4 02 id, last, number, choice, length


@dataclass
class MeterKeys:
    """Keys and counters of the meter; they outlive associations."""
    system_title: bytes
    ek: bytes
    ak: bytes
    kek: bytes
    invocation_counter: int = 0
    last_client_counter: dict = field(default_factory=dict)

    @classmethod
    def from_config(cls, cfg: MeterConfig) -> "MeterKeys":
        return cls(bytes.fromhex(cfg.system_title), bytes.fromhex(cfg.ek), bytes.fromhex(cfg.ak),
                   bytes.fromhex(cfg.kek), cfg.invocation_counter)

    def next_counter(self) -> int:
        self.invocation_counter = (self.invocation_counter + 1) & 0xFFFFFFFF
        return self.invocation_counter


@dataclass
class Association:
    client_sap: int = 0
    server_sap: int = 1
    mechanism: int = 0
    context: int = 0
    sc: int = 0                          # security control of the client's APDUs; 0 = none
    client_title: bytes = b""
    ctos: bytes = b""
    stoc: bytes = b""
    authenticated: bool = False
    client_max_pdu: int = 0
    conformance: int = 0
    get_blocks: list = None
    get_sent: int = 0
    set_target: tuple = None
    set_data: bytearray = None
    set_next: int = 0

    @property
    def policy(self) -> int:
        return self.sc >> 4 & 3


class Context:
    """What COSEM objects may ask of the association while serving a request."""

    def __init__(self, app: "Application"):
        self.app = app
        self.assoc = app.assoc
        self.keys = app.keys
        self.client_sap = self.assoc.client_sap
        self.server_sap = self.assoc.server_sap
        self.mechanism = self.assoc.mechanism
        self.authenticated = self.assoc.authenticated
        self.policy = self.assoc.policy
        self.client_title = self.assoc.client_title
        self.check_weekday = app.cfg.check_weekday

    def _general_glo(self, sc: int, apdu: bytes) -> bytes:
        """general-glo-ciphering: tag, system-title and ciphered-content, each an A-XDR octet string."""
        title = bytes.fromhex(self.cfg.reply_title) if self.cfg.reply_title else self.keys.system_title
        content = security.protect(sc, self.keys.ek, self.keys.ak, title, self.keys.next_counter(), apdu)
        return (bytes((xdlms.GENERAL_GLO_CIPHERING,)) + axdr.encode_length(len(title)) + title
                + axdr.encode_length(len(content)) + content)

    def reply_to_hls(self, params: Data):
        return self.app.reply_to_hls(params)

    def object_list(self) -> Data:
        entries = []
        for obj in self.app.table.objects.values():
            access = axdr.structure(axdr.array([]), axdr.array([]))
            entries.append(axdr.structure(axdr.u16(obj.class_id), axdr.u8(obj.version), axdr.octets(obj.ln), access))
        return axdr.array(entries)

    def capture(self, key) -> Data:
        class_id, ln, attr = key
        obj = self.app.table.find(ln)
        if obj is None:
            return Data(axdr.NULL)
        try:
            return obj.get(attr, ctx=self)
        except cosem.AccessError:
            return Data(axdr.NULL)

    def transfer_keys(self, transfers):
        names = {0: "ek", 2: "ak", 3: "kek"}
        updates = {}
        for key_id, wrapped in transfers:
            if key_id not in names:
                raise cosem.ActionError(cosem.OTHER_REASON)
            try:
                updates[names[key_id]] = security.unwrap_key(self.keys.kek, wrapped)
            except security.SecurityError:
                raise cosem.ActionError(cosem.OTHER_REASON)
        self.app.after_reply.append(lambda: [setattr(self.keys, k, v) for k, v in updates.items()])
        self.app.emit("key_transfer", keys=",".join(sorted(updates)))


class Application:
    def __init__(self, cfg: MeterConfig, table: ObjectTable, keys: MeterKeys, emit):
        self.cfg, self.table, self.keys, self.emit = cfg, table, keys, emit
        self.assoc = None
        self.after_reply = []
        self.request_counter_floor = None

    # -- lifecycle ----------------------------------------------------------
    def release(self):
        if self.assoc is not None:
            self.emit("released")
        self.assoc = None

    def handle(self, apdu: bytes, client_sap: int, limit: int = None) -> bytes:
        """Reply APDU to one request APDU; `limit` caps the reply size the link can carry."""
        self.after_reply = []
        if not apdu:
            return None
        tag = apdu[0]
        if tag == acse.AARQ_TAG:
            return self.associate(apdu, client_sap)
        if tag == acse.RLRQ_TAG:
            self.release()
            return acse.rlre(0)
        if self.assoc is None:
            self.emit("refused", reason="not associated", tag="%02X" % tag)
            return xdlms.exception_response(xdlms.STATE_SERVICE_NOT_ALLOWED)
        try:
            return self.serve(apdu, limit)
        except ApduError as err:
            return xdlms.exception_response(err.error)

    def run_after_reply(self):
        for step in self.after_reply:
            step()
        self.after_reply = []

    # -- association ----------------------------------------------------------
    def associate(self, apdu: bytes, client_sap: int) -> bytes:
        self.assoc = None
        try:
            aarq = acse.parse_aarq(apdu)
        except acse.AcseError as err:
            self.emit("aarq_rejected", reason=str(err))
            return acse.Aare(acse.CONTEXT_LN, acse.REJECTED_PERMANENT, acse.DIAG_NO_REASON).encode()
        assoc = Association(client_sap=client_sap, server_sap=self.cfg.logical_address,
                            mechanism=aarq.mechanism, context=aarq.context, client_title=aarq.calling_title)
        if self.cfg.aare_reject:
            source, result, diagnostic = self.cfg.aare_reject.split(":")
            self.emit("aarq", mechanism=aarq.mechanism, context=aarq.context, accepted=0, source=source)
            return acse.Aare(aarq.context, int(result), int(diagnostic),
                             source=acse.SOURCE_PROVIDER if source == "provider" else acse.SOURCE_USER).encode()
        try:
            diagnostic, user_info = self._check_aarq(aarq, assoc)
        except ApduError as err:
            self.emit("aarq", mechanism=aarq.mechanism, context=aarq.context, accepted=0, exception=1)
            return xdlms.exception_response(err.error)
        self.emit("aarq", mechanism=aarq.mechanism, context=aarq.context, policy=assoc.policy,
                  accepted=int(diagnostic is None))
        title = self.keys.system_title if assoc.context == acse.CONTEXT_LN_CIPHERED or assoc.mechanism == 5 else b""
        if diagnostic is not None:
            return acse.Aare(aarq.context, acse.REJECTED_PERMANENT, diagnostic, title,
                             user_information=user_info or b"").encode()
        if assoc.mechanism >= 2:
            assoc.stoc = bytes.fromhex(self.cfg.stoc) if self.cfg.stoc else os.urandom(self.cfg.stoc_length)
        self.assoc = assoc
        diag = acse.DIAG_AUTHENTICATION_REQUIRED if assoc.mechanism >= 2 else acse.DIAG_NULL
        return acse.Aare(assoc.context, acse.ACCEPTED, diag, title, assoc.mechanism, assoc.stoc,
                         user_information=user_info).encode()

    def _check_aarq(self, aarq, assoc):
        """(None, InitiateResponse) when accepted, else (diagnostic, user information)."""
        if self.cfg.replay_check == "association":
            # counters start afresh with each association of this client
            self.keys.last_client_counter.pop(aarq.calling_title, None)
        if aarq.context not in (acse.CONTEXT_LN, acse.CONTEXT_LN_CIPHERED):
            return acse.DIAG_CONTEXT_NOT_SUPPORTED, None
        if self.cfg.required_policy and aarq.context != acse.CONTEXT_LN_CIPHERED:
            return acse.DIAG_CONTEXT_NOT_SUPPORTED, None
        allowed = self.cfg.allowed_mechanisms(assoc.client_sap)
        if aarq.mechanism not in allowed:
            return (acse.DIAG_MECHANISM_REQUIRED if aarq.mechanism == 0 else acse.DIAG_MECHANISM_NOT_RECOGNISED), None
        if aarq.mechanism == 1 and aarq.authentication_value != self.cfg.lls_password.encode("latin-1"):
            return acse.DIAG_AUTHENTICATION_FAILURE, None
        if aarq.mechanism >= 2:
            if not 8 <= len(aarq.authentication_value) <= 64:
                return acse.DIAG_AUTHENTICATION_FAILURE, None
            assoc.ctos = aarq.authentication_value
        ciphered = aarq.context == acse.CONTEXT_LN_CIPHERED
        if (ciphered or aarq.mechanism == 5) and len(aarq.calling_title) != 8:
            return acse.DIAG_NO_REASON, None
        if not aarq.user_information:
            return acse.DIAG_NO_REASON, None
        plain = aarq.user_information
        if ciphered:
            if plain[0] != acse.GLO_INITIATE_REQUEST:
                return acse.DIAG_NO_REASON, acse.initiate_error(0, 6)
            try:
                content = self._glo_content(plain)
                sc, counter, plain = security.unprotect(content, self.keys.ek, self.keys.ak, aarq.calling_title)
            except (security.SecurityError, ApduError):
                self.emit("decipher_failed", where="aarq")
                return acse.DIAG_NO_REASON, acse.initiate_error(0, 6)
            if self.cfg.required_policy and (sc >> 4 & 3) & self.cfg.required_policy != self.cfg.required_policy:
                return acse.DIAG_NO_REASON, acse.initiate_error(0, 6)
            if not self._counter_fresh(aarq.calling_title, counter):
                if self.cfg.counter_error_reply == "exception":
                    raise ApduError(xdlms.SERVICE_INVOCATION_COUNTER_ERROR)
                return acse.DIAG_NO_REASON, acse.initiate_error(0, 6)
            assoc.sc = sc
        elif plain[0] != acse.INITIATE_REQUEST:
            return acse.DIAG_NO_REASON, acse.initiate_error(6, 0)
        try:
            request = acse.parse_initiate_request(plain)
        except acse.AcseError:
            return acse.DIAG_NO_REASON, acse.initiate_error(6, 0)
        if request.dlms_version < 6:
            return acse.DIAG_NO_REASON, acse.initiate_error(6, 1)
        if request.max_pdu < 12:
            return acse.DIAG_NO_REASON, acse.initiate_error(6, 3)
        assoc.client_max_pdu = request.max_pdu
        assoc.conformance = request.conformance & self.cfg.conformance
        response = acse.initiate_response(assoc.conformance, self.cfg.max_pdu)
        if ciphered:
            response = self._glo(acse.GLO_INITIATE_RESPONSE, assoc.sc, response)
        return None, response

    def _counter_fresh(self, title: bytes, counter: int) -> bool:
        if self.cfg.replay_check == "off":
            return True
        last = self.keys.last_client_counter.get(title, self.cfg.client_counter_floor or None)
        if last is not None and counter <= last:
            self.emit("replay", counter=counter, last=last)
            return False
        self.keys.last_client_counter[title] = counter
        return True

    @staticmethod
    def _glo_content(apdu: bytes) -> bytes:
        length, pos = axdr.decode_length(apdu, 1) if len(apdu) > 1 else (None, None)
        if length is None or pos + length != len(apdu):
            raise ApduError(xdlms.SERVICE_DECIPHERING_ERROR)
        return apdu[pos:]

    def _glo(self, glo_tag: int, sc: int, apdu: bytes) -> bytes:
        content = security.protect(sc, self.keys.ek, self.keys.ak, self.keys.system_title,
                                   self.keys.next_counter(), apdu)
        return bytes((glo_tag,)) + axdr.encode_length(len(content)) + content

    def _general_glo(self, sc: int, apdu: bytes) -> bytes:
        """general-glo-ciphering: tag, system-title and ciphered-content, each an A-XDR octet string."""
        title = bytes.fromhex(self.cfg.reply_title) if self.cfg.reply_title else self.keys.system_title
        content = security.protect(sc, self.keys.ek, self.keys.ak, title, self.keys.next_counter(), apdu)
        return (bytes((xdlms.GENERAL_GLO_CIPHERING,)) + axdr.encode_length(len(title)) + title
                + axdr.encode_length(len(content)) + content)

    def reply_to_hls(self, params: Data):
        assoc = self.assoc
        if assoc.mechanism < 2 or params is None or params.tag != axdr.OCTET_STRING:
            raise cosem.ActionError(cosem.READ_WRITE_DENIED)
        ok, counter = security.verify_hls_response(
            assoc.mechanism, assoc.stoc, params.value, bytes.fromhex(self.cfg.hls_secret),
            ek=self.keys.ek, ak=self.keys.ak, title=assoc.client_title)
        if ok and counter is not None:
            if self.request_counter_floor is None:
                ok = self._counter_fresh(assoc.client_title, counter)
            elif self.cfg.replay_check != "off":
                # f(StoC) travels inside a ciphered request that used the next counter value
                ok = counter > self.request_counter_floor
        self.emit("hls_pass3", mechanism=assoc.mechanism, accepted=int(ok))
        if not ok:
            raise cosem.ActionError(self.cfg.hls_fail_result)
        assoc.authenticated = True
        answer = security.hls_response(assoc.mechanism, assoc.ctos, bytes.fromhex(self.cfg.hls_secret),
                                       ek=self.keys.ek, ak=self.keys.ak, title=self.keys.system_title,
                                       counter=self.keys.next_counter() if assoc.mechanism == 5 else 0)
        return axdr.octets(answer)

    # -- services ---------------------------------------------------------------
    def serve(self, apdu: bytes, limit) -> bytes:
        assoc = self.assoc
        tag, sc = apdu[0], 0
        self.request_counter_floor = None
        if tag in xdlms.PLAIN_OF_GLO:
            if not assoc.sc:
                raise ApduError(xdlms.STATE_SERVICE_NOT_ALLOWED)
            try:
                sc, counter, apdu = security.unprotect(self._glo_content(apdu), self.keys.ek, self.keys.ak,
                                                       assoc.client_title)
            except security.SecurityError:
                self.emit("decipher_failed", where="request")
                raise ApduError(xdlms.SERVICE_DECIPHERING_ERROR)
            if sc != assoc.sc:
                raise ApduError(xdlms.SERVICE_DECIPHERING_ERROR)
            self.request_counter_floor = self.keys.last_client_counter.get(assoc.client_title, -1)
            if not self._counter_fresh(assoc.client_title, counter):
                raise ApduError(xdlms.SERVICE_INVOCATION_COUNTER_ERROR)
            if not apdu or apdu[0] != xdlms.PLAIN_OF_GLO[tag]:
                raise ApduError(xdlms.SERVICE_OTHER_REASON)
        elif assoc.sc and tag in (xdlms.GET_REQUEST, xdlms.SET_REQUEST, xdlms.ACTION_REQUEST):
            raise ApduError(xdlms.STATE_SERVICE_NOT_ALLOWED)
        if sc:
            limit = None if limit is None else limit - GLO_OVERHEAD
        reply = self._dispatch(apdu, limit)
        if sc and self.cfg.general_glo:
            return self._general_glo(sc, reply)
        if sc:
            return self._glo(xdlms.GLO_OF_PLAIN[reply[0]], sc, reply)
        return reply

    def _dispatch(self, apdu: bytes, limit) -> bytes:
        tag = apdu[0]
        reader = Reader(apdu, 1)
        if tag == xdlms.GET_REQUEST:
            return self._get(reader, limit)
        if tag == xdlms.SET_REQUEST:
            return self._set(reader)
        if tag == xdlms.ACTION_REQUEST:
            return self._action(reader)
        raise ApduError(xdlms.SERVICE_NOT_SUPPORTED)

    def _pdu_limit(self, limit):
        pdu = min(self.assoc.client_max_pdu or self.cfg.max_pdu, self.cfg.max_pdu)
        if limit is not None and not self.cfg.segment_replies:
            pdu = min(pdu, limit)
        return pdu - (GLO_OVERHEAD if self.assoc.sc else 0)

    def _locked(self, desc) -> bool:
        """Before HLS pass 3 only the reply-to-HLS method may be used."""
        if self.assoc.mechanism < 2 or self.assoc.authenticated:
            return False
        return not (desc.class_id == 15 and desc.ln == ASSOCIATION_LN and desc.index == 1)

    def _read(self, desc, access, ctx):
        obj = self.table.find(desc.ln)
        if obj is None:
            return cosem.OBJECT_UNDEFINED
        if obj.class_id != desc.class_id:
            return cosem.OBJECT_CLASS_INCONSISTENT
        if self._locked(desc):
            return cosem.READ_WRITE_DENIED
        try:
            return obj.get(desc.index, access.selector, access.params, ctx)
        except cosem.AccessError as err:
            return err.code

    def _get(self, reader, limit):
        kind, invoke = reader.u8(), reader.u8()
        ctx = Context(self)
        if kind == xdlms.NORMAL:
            desc = reader.descriptor()
            access = reader.access()
            self.emit("get", ln=cosem.ln_text(desc.ln), attr=desc.index, selector=access.selector)
            self.assoc.get_blocks = None
            return self._get_reply(invoke, xdlms.get_result(self._read(desc, access, ctx)), limit, False)
        if kind == xdlms.NEXT_OR_BLOCK:
            return self._get_next(invoke, reader.u32(), limit)
        if kind == xdlms.WITH_LIST:
            count = reader.octet_length()
            items = [(reader.descriptor(), reader.access()) for _ in range(count)]
            self.emit("get_list", count=count)
            self.assoc.get_blocks = None
            results = [xdlms.get_result(self._read(d, a, ctx)) for d, a in items]
            return self._get_reply(invoke, axdr.encode_length(count) + b"".join(results), limit, True)
        raise ApduError(xdlms.SERVICE_NOT_SUPPORTED)

    def _get_reply(self, invoke, result: bytes, limit, with_list: bool):
        pdu = self._pdu_limit(limit)
        head = bytes((xdlms.GET_RESPONSE, xdlms.WITH_LIST if with_list else xdlms.NORMAL, invoke))
        block_size = self.cfg.block_size or (pdu - BLOCK_HEADER)
        raw = result if with_list else result[1:]
        if len(head) + len(result) <= pdu and not (self.cfg.block_size and len(raw) > self.cfg.block_size):
            return head + result
        if with_list is False and result[0] == 1:
            return head + result                     # an error code always fits
        block_size = max(1, min(block_size, pdu - BLOCK_HEADER))
        self.assoc.get_blocks = [raw[i:i + block_size] for i in range(0, len(raw), block_size)]
        self.assoc.get_sent = 0
        return self._get_next(invoke, 0, limit)

    def _get_next(self, invoke, number, limit):
        blocks = self.assoc.get_blocks
        if blocks is None:
            return xdlms.get_block_error(invoke, number, cosem.NO_LONG_GET_IN_PROGRESS)
        sent = self.assoc.get_sent
        if number == sent - 1 and sent > 0:
            send = sent                              # the client lost block `sent`: repeat it
        elif number == sent and sent < len(blocks):
            send = sent + 1
        else:
            self.assoc.get_blocks = None
            return xdlms.get_block_error(invoke, number, cosem.DATA_BLOCK_NUMBER_INVALID)
        self.assoc.get_sent = send
        last = send == len(blocks)
        self.emit("get_block", number=send, last=int(last))
        return xdlms.get_block(invoke, last, send, blocks[send - 1])

    def _write(self, desc, value: Data, ctx) -> int:
        obj = self.table.find(desc.ln)
        if obj is None:
            return cosem.OBJECT_UNDEFINED
        if obj.class_id != desc.class_id:
            return cosem.OBJECT_CLASS_INCONSISTENT
        if self._locked(desc):
            return cosem.READ_WRITE_DENIED
        try:
            obj.set(desc.index, value, ctx)
        except cosem.AccessError as err:
            return err.code
        return cosem.SUCCESS

    def _set(self, reader):
        kind, invoke = reader.u8(), reader.u8()
        assoc = self.assoc
        if kind == xdlms.NORMAL:
            desc = reader.descriptor()
            reader.access()
            value = reader.data()
            self.emit("set", ln=cosem.ln_text(desc.ln), attr=desc.index, value=axdr.encode(value).hex())
            return xdlms.set_normal(invoke, self._write(desc, value, Context(self)))
        if kind in (xdlms.NEXT_OR_BLOCK, 3):
            if kind == xdlms.NEXT_OR_BLOCK:
                desc = reader.descriptor()
                reader.access()
                assoc.set_target, assoc.set_data, assoc.set_next = desc, bytearray(), 1
            last, number = reader.u8(), reader.u32()
            raw = reader.take(reader.octet_length())
            if assoc.set_target is None:
                return xdlms.set_last_block(invoke, cosem.NO_LONG_SET_IN_PROGRESS, number)
            if number != assoc.set_next:
                assoc.set_target = None
                return xdlms.set_last_block(invoke, cosem.DATA_BLOCK_NUMBER_INVALID, number)
            assoc.set_data += raw
            assoc.set_next += 1
            self.emit("set_block", number=number, last=int(bool(last)))
            if not last:
                return xdlms.set_block_ack(invoke, number)
            desc, assoc.set_target = assoc.set_target, None
            try:
                value = axdr.decode_all(bytes(assoc.set_data))
            except axdr.AxdrError:
                return xdlms.set_last_block(invoke, cosem.TYPE_UNMATCHED, number)
            return xdlms.set_last_block(invoke, self._write(desc, value, Context(self)), number)
        raise ApduError(xdlms.SERVICE_NOT_SUPPORTED)

    def _action(self, reader):
        kind, invoke = reader.u8(), reader.u8()
        if kind != xdlms.NORMAL:
            raise ApduError(xdlms.SERVICE_NOT_SUPPORTED)
        desc = reader.descriptor()
        params = reader.data() if reader.u8() else None
        self.emit("action", ln=cosem.ln_text(desc.ln), method=desc.index,
                  params=axdr.encode(params).hex() if params is not None else "")
        obj = self.table.find(desc.ln)
        if obj is None:
            return xdlms.action_normal(invoke, cosem.OBJECT_UNDEFINED)
        if obj.class_id != desc.class_id:
            return xdlms.action_normal(invoke, cosem.OBJECT_CLASS_INCONSISTENT)
        if self._locked(desc):
            return xdlms.action_normal(invoke, cosem.READ_WRITE_DENIED)
        try:
            result = obj.action(desc.index, params, Context(self))
        except cosem.ActionError as err:
            return xdlms.action_normal(invoke, err.code)
        return xdlms.action_normal(invoke, cosem.SUCCESS, result)
