"""AARQ parsing and AARE building (IEC 62056-53 ACSE, BER encoded), InitiateRequest/Response."""
from dataclasses import dataclass, field

AARQ_TAG = 0x60
AARE_TAG = 0x61
RLRQ_TAG = 0x62
RLRE_TAG = 0x63
CONTEXT_PREFIX = bytes((0x60, 0x85, 0x74, 0x05, 0x08, 0x01))
MECHANISM_PREFIX = bytes((0x60, 0x85, 0x74, 0x05, 0x08, 0x02))
CONTEXT_LN = 1
CONTEXT_SN = 2
CONTEXT_LN_CIPHERED = 3
CONTEXT_SN_CIPHERED = 4

# Result and service-user diagnostics of the AARE.
ACCEPTED = 0
REJECTED_PERMANENT = 1
REJECTED_TRANSIENT = 2
# Source of the result-source-diagnostic choice: [1] service user, [2] service provider.
SOURCE_USER = 0xA1
SOURCE_PROVIDER = 0xA2
DIAG_NULL = 0
DIAG_NO_REASON = 1
DIAG_CONTEXT_NOT_SUPPORTED = 2
DIAG_MECHANISM_NOT_RECOGNISED = 11
DIAG_MECHANISM_REQUIRED = 12
DIAG_AUTHENTICATION_FAILURE = 13
DIAG_AUTHENTICATION_REQUIRED = 14

INITIATE_REQUEST = 0x01
INITIATE_RESPONSE = 0x08
GLO_INITIATE_REQUEST = 0x21
GLO_INITIATE_RESPONSE = 0x28
CONFIRMED_SERVICE_ERROR = 0x0E
LN_VAA_NAME = 0x0007


class AcseError(Exception):
    pass


def ber_length(n: int) -> bytes:
    if n < 0x80:
        return bytes((n,))
    size = (n.bit_length() + 7) // 8
    return bytes((0x80 | size,)) + n.to_bytes(size, "big")


def tlv(tag: int, content: bytes) -> bytes:
    return bytes((tag,)) + ber_length(len(content)) + content


def read_tlvs(buf: bytes) -> list:
    """[(tag, content)] of a sequence of BER elements; AcseError when one runs past the end."""
    items, pos = [], 0
    while pos < len(buf):
        if pos + 2 > len(buf):
            raise AcseError("element header cut")
        tag, first = buf[pos], buf[pos + 1]
        pos += 2
        if first & 0x80:
            size = first & 0x7F
            if size == 0 or size > 2 or pos + size > len(buf):
                raise AcseError("bad element length")
            length = int.from_bytes(buf[pos:pos + size], "big")
            pos += size
        else:
            length = first
        if pos + length > len(buf):
            raise AcseError("element runs past the end")
        items.append((tag, bytes(buf[pos:pos + length])))
        pos += length
    return items


def unwrap(content: bytes, tag: int) -> bytes:
    """Content of a single inner element of the given tag (e.g. 0x04 octet string)."""
    inner = read_tlvs(content)
    if len(inner) != 1 or inner[0][0] != tag:
        raise AcseError("expected one element 0x%02X" % tag)
    return inner[0][1]


@dataclass
class Aarq:
    context: int = 0
    context_name: bytes = b""
    calling_title: bytes = b""
    mechanism: int = 0
    mechanism_given: bool = False
    authentication_value: bytes = b""
    user_information: bytes = b""       # content of the 0x04 octet string
    protocol_version_given: bool = False


def parse_aarq(apdu: bytes) -> Aarq:
    if len(apdu) < 2 or apdu[0] != AARQ_TAG:
        raise AcseError("not an AARQ")
    outer = read_tlvs(apdu)
    if len(outer) != 1:
        raise AcseError("AARQ with trailing bytes")
    body = outer[0][1]
    aarq = Aarq()
    for tag, content in read_tlvs(body):
        if tag == 0x80:
            aarq.protocol_version_given = True
        elif tag == 0xA1:
            name = unwrap(content, 0x06)
            if len(name) != 7 or name[:6] != CONTEXT_PREFIX:
                raise AcseError("application context name")
            aarq.context_name, aarq.context = name, name[6]
        elif tag == 0xA6:
            aarq.calling_title = unwrap(content, 0x04)
        elif tag == 0x8B:
            if len(content) != 7 or content[:6] != MECHANISM_PREFIX:
                aarq.mechanism = -1
            else:
                aarq.mechanism = content[6]
            aarq.mechanism_given = True
        elif tag == 0xAC:
            inner = read_tlvs(content)
            if len(inner) != 1 or inner[0][0] != 0x80:
                raise AcseError("authentication value")
            aarq.authentication_value = inner[0][1]
        elif tag == 0xBE:
            aarq.user_information = unwrap(content, 0x04)
        # 0x8A (acse requirements), 0xA2-0xA9 and others carry nothing the meter needs
    if not aarq.context:
        raise AcseError("no application context name")
    return aarq


@dataclass
class InitiateRequest:
    dedicated_key: bytes = b""
    dlms_version: int = 6
    conformance: int = 0
    max_pdu: int = 0


def parse_initiate_request(apdu: bytes) -> InitiateRequest:
    """xDLMS InitiateRequest (A-XDR with optional fields)."""
    try:
        if apdu[0] != INITIATE_REQUEST:
            raise AcseError("not an InitiateRequest")
        pos, req = 1, InitiateRequest()
        if apdu[pos]:                       # dedicated-key present
            length = apdu[pos + 1]
            req.dedicated_key = bytes(apdu[pos + 2:pos + 2 + length])
            pos += 2 + length
        else:
            pos += 1
        pos += 2 if apdu[pos] else 1        # response-allowed (default TRUE)
        pos += 2 if apdu[pos] else 1        # proposed-quality-of-service
        req.dlms_version = apdu[pos]
        pos += 1
        if apdu[pos:pos + 3] != b"\x5F\x1F\x04":
            raise AcseError("conformance block")
        req.conformance = int.from_bytes(apdu[pos + 4:pos + 7], "big")
        req.max_pdu = int.from_bytes(apdu[pos + 7:pos + 9], "big")
        if pos + 9 != len(apdu):
            raise AcseError("InitiateRequest length")
        return req
    except IndexError as err:
        raise AcseError("InitiateRequest cut") from err


def initiate_response(conformance: int, max_pdu: int) -> bytes:
    return (bytes((INITIATE_RESPONSE, 0x00, 0x06, 0x5F, 0x1F, 0x04, 0x00)) + conformance.to_bytes(3, "big")
            + max_pdu.to_bytes(2, "big") + LN_VAA_NAME.to_bytes(2, "big"))


def initiate_error(kind: int = 6, value: int = 0) -> bytes:
    """ConfirmedServiceError: initiateError [1], then the ServiceError choice and its value."""
    return bytes((CONFIRMED_SERVICE_ERROR, 0x01, kind, value))


@dataclass
class Aare:
    context: int
    result: int = ACCEPTED
    diagnostic: int = DIAG_NULL
    responding_title: bytes = b""
    mechanism: int = 0
    stoc: bytes = b""
    user_information: bytes = b""        # xDLMS APDU, plain or glo
    extra: list = field(default_factory=list)
    source: int = SOURCE_USER

    def encode(self) -> bytes:
        body = tlv(0xA1, tlv(0x06, CONTEXT_PREFIX + bytes((self.context,))))
        body += tlv(0xA2, tlv(0x02, bytes((self.result,))))
        body += tlv(0xA3, tlv(self.source, tlv(0x02, bytes((self.diagnostic,)))))
        if self.responding_title:
            body += tlv(0xA4, tlv(0x04, self.responding_title))
        if self.mechanism >= 2:
            body += tlv(0x88, b"\x07\x80")
            body += tlv(0x89, MECHANISM_PREFIX + bytes((self.mechanism,)))
            body += tlv(0xAA, tlv(0x80, self.stoc))
        for tag, content in self.extra:
            body += tlv(tag, content)
        if self.user_information:
            body += tlv(0xBE, tlv(0x04, self.user_information))
        return tlv(AARE_TAG, body)


def rlre(reason: int = 0) -> bytes:
    return tlv(RLRE_TAG, tlv(0x80, bytes((reason,))))
