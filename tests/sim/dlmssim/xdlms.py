"""xDLMS service APDUs on the meter side: GET, SET and ACTION request parsing and reply building."""
from dataclasses import dataclass

from . import axdr
from .axdr import Data

GET_REQUEST, SET_REQUEST, ACTION_REQUEST = 0xC0, 0xC1, 0xC3
GET_RESPONSE, SET_RESPONSE, ACTION_RESPONSE = 0xC4, 0xC5, 0xC7
GLO_GET_REQUEST, GLO_SET_REQUEST, GLO_ACTION_REQUEST = 0xC8, 0xC9, 0xCB
GLO_GET_RESPONSE, GLO_SET_RESPONSE, GLO_ACTION_RESPONSE = 0xCC, 0xCD, 0xCF
EXCEPTION_RESPONSE = 0xD8
GENERAL_GLO_CIPHERING = 0xDB

GLO_OF_PLAIN = {GET_RESPONSE: GLO_GET_RESPONSE, SET_RESPONSE: GLO_SET_RESPONSE,
                ACTION_RESPONSE: GLO_ACTION_RESPONSE}
PLAIN_OF_GLO = {GLO_GET_REQUEST: GET_REQUEST, GLO_SET_REQUEST: SET_REQUEST, GLO_ACTION_REQUEST: ACTION_REQUEST}

NORMAL, NEXT_OR_BLOCK, WITH_LIST, WITH_LIST_OR_BLOCK = 1, 2, 3, 4

# ExceptionResponse: state-error and service-error values.
STATE_SERVICE_NOT_ALLOWED = (0, 1)
STATE_SERVICE_UNKNOWN = (0, 2)
SERVICE_OPERATION_NOT_POSSIBLE = (1, 1)
SERVICE_NOT_SUPPORTED = (1, 2)
SERVICE_OTHER_REASON = (1, 3)
SERVICE_PDU_TOO_LONG = (1, 4)
SERVICE_DECIPHERING_ERROR = (1, 5)
SERVICE_INVOCATION_COUNTER_ERROR = (1, 6)


class ApduError(Exception):
    """A request the meter cannot parse; answered with an exception response."""
    def __init__(self, error=SERVICE_OTHER_REASON):
        super().__init__("exception response %r" % (error,))
        self.error = error


def exception_response(error) -> bytes:
    return bytes((EXCEPTION_RESPONSE,)) + bytes(error)


@dataclass(frozen=True)
class Descriptor:
    class_id: int
    ln: bytes
    index: int

    def encode(self) -> bytes:
        return self.class_id.to_bytes(2, "big") + self.ln + bytes((self.index,))


@dataclass
class Access:
    selector: int = 0
    params: Data = None


class Reader:
    """Bounded cursor over a request APDU; running off the end is an ApduError."""
    def __init__(self, buf: bytes, pos: int = 0):
        self.buf, self.pos = buf, pos

    def take(self, n: int) -> bytes:
        if self.pos + n > len(self.buf):
            raise ApduError()
        out = bytes(self.buf[self.pos:self.pos + n])
        self.pos += n
        return out

    def u8(self) -> int:
        return self.take(1)[0]

    def u32(self) -> int:
        return int.from_bytes(self.take(4), "big")

    def descriptor(self) -> Descriptor:
        raw = self.take(9)
        return Descriptor(int.from_bytes(raw[0:2], "big"), raw[2:8], raw[8])

    def access(self) -> Access:
        if not self.u8():
            return Access()
        selector = self.u8()
        return Access(selector, self.data())

    def data(self) -> Data:
        try:
            value, self.pos = axdr.decode(self.buf, self.pos)
        except axdr.AxdrError:
            raise ApduError(SERVICE_OTHER_REASON)
        return value

    def octet_length(self) -> int:
        try:
            n, self.pos = axdr.decode_length(self.buf, self.pos)
        except axdr.AxdrError:
            raise ApduError()
        return n

    def done(self) -> bool:
        return self.pos == len(self.buf)

    def rest(self) -> bytes:
        return self.take(len(self.buf) - self.pos)


def get_result(value_or_code) -> bytes:
    """Get-Data-Result: 00 data | 01 data-access-result."""
    if isinstance(value_or_code, int):
        return bytes((1, value_or_code))
    return b"\x00" + value_or_code.encode()


def get_normal(invoke: int, result: bytes) -> bytes:
    return bytes((GET_RESPONSE, NORMAL, invoke)) + result


def get_block(invoke: int, last: bool, number: int, raw: bytes) -> bytes:
    return (bytes((GET_RESPONSE, NEXT_OR_BLOCK, invoke, 1 if last else 0)) + number.to_bytes(4, "big")
            + b"\x00" + axdr.encode_length(len(raw)) + raw)


def get_block_error(invoke: int, number: int, code: int) -> bytes:
    return bytes((GET_RESPONSE, NEXT_OR_BLOCK, invoke, 1)) + number.to_bytes(4, "big") + bytes((1, code))


def get_with_list(invoke: int, results: list) -> bytes:
    return bytes((GET_RESPONSE, WITH_LIST, invoke)) + axdr.encode_length(len(results)) + b"".join(results)


def set_normal(invoke: int, code: int) -> bytes:
    return bytes((SET_RESPONSE, NORMAL, invoke, code))


def set_block_ack(invoke: int, number: int) -> bytes:
    return bytes((SET_RESPONSE, NEXT_OR_BLOCK, invoke)) + number.to_bytes(4, "big")


def set_last_block(invoke: int, code: int, number: int) -> bytes:
    return bytes((SET_RESPONSE, 3, invoke, code)) + number.to_bytes(4, "big")


def action_normal(invoke: int, code: int, data: Data = None) -> bytes:
    head = bytes((ACTION_RESPONSE, NORMAL, invoke, code))
    return head + (b"\x01\x00" + data.encode() if data is not None else b"\x00")
