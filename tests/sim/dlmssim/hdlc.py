"""HDLC frame format type 3 (IEC 62056-46) as a meter sees it: codec and scanner.

No I/O here: frames are values, `encode` gives bytes, `FrameScanner.feed`
takes bytes and hands back complete frames.
"""
from dataclasses import dataclass, field

FLAG = 0x7E
FORMAT_TYPE_3 = 0xA000
SEGMENTATION_BIT = 0x0800
LENGTH_MASK = 0x07FF
POLL_FINAL = 0x10
MAX_ADDRESS_BYTES = 4

# Control field values without the poll/final bit.
SNRM = 0x83
DISC = 0x43
UA = 0x63
DM = 0x0F
FRMR = 0x87
UI = 0x03
RR = 0x01
RNR = 0x05


def crc16_x25(data: bytes) -> int:
    """CRC-16/X.25: init 0xFFFF, reflected polynomial 0x8408, final inversion."""
    crc = 0xFFFF
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0x8408 if crc & 1 else crc >> 1
    return crc ^ 0xFFFF


def check_bytes(data: bytes) -> bytes:
    """The check sequence of `data` as sent: low byte first."""
    crc = crc16_x25(data)
    return bytes((crc & 0xFF, crc >> 8))


def server_address(logical: int, physical: int, size: int) -> bytes:
    """Server address field of 1, 2 or 4 bytes; the last byte carries the end bit."""
    if size == 1:
        return bytes(((logical & 0x7F) << 1 | 1,))
    if size == 2:
        return bytes(((logical & 0x7F) << 1, (physical & 0x7F) << 1 | 1))
    if size == 4:
        return bytes(((logical >> 7) << 1 & 0xFE, (logical & 0x7F) << 1,
                      (physical >> 7) << 1 & 0xFE, (physical & 0x7F) << 1 | 1))
    raise ValueError("server address size must be 1, 2 or 4")


def client_address(sap: int) -> bytes:
    return bytes(((sap & 0x7F) << 1 | 1,))


def decode_address(raw: bytes) -> tuple:
    """(upper, lower) HDLC address values of a 1, 2 or 4 byte field."""
    if len(raw) == 1:
        return raw[0] >> 1, None
    if len(raw) == 2:
        return raw[0] >> 1, raw[1] >> 1
    return ((raw[0] >> 1) << 7) | (raw[1] >> 1), ((raw[2] >> 1) << 7) | (raw[3] >> 1)


def control_name(control: int) -> str:
    c = control & ~POLL_FINAL & 0xFF
    if c & 1 == 0:
        return "I"
    if c & 3 == 1:
        return {RR: "RR", RNR: "RNR", 0x09: "REJ"}.get(c & 0x0F, "S?")
    return {SNRM: "SNRM", DISC: "DISC", UA: "UA", DM: "DM", FRMR: "FRMR", UI: "UI"}.get(c, "U?")


def i_control(ns: int, nr: int) -> int:
    return (nr & 7) << 5 | POLL_FINAL | (ns & 7) << 1


@dataclass
class Frame:
    dest: bytes
    src: bytes
    control: int
    info: bytes = b""
    segmented: bool = False

    @property
    def kind(self) -> str:
        return control_name(self.control)

    @property
    def ns(self) -> int:
        return (self.control >> 1) & 7

    @property
    def nr(self) -> int:
        return (self.control >> 5) & 7

    def header(self, length: int) -> bytes:
        fmt = FORMAT_TYPE_3 | (SEGMENTATION_BIT if self.segmented else 0) | length
        return bytes((fmt >> 8, fmt & 0xFF)) + self.dest + self.src + bytes((self.control,))

    def encode(self) -> bytes:
        head_len = 2 + len(self.dest) + len(self.src) + 1
        length = head_len + 2 + (len(self.info) + 2 if self.info else 0)
        if length > LENGTH_MASK:
            raise ValueError("frame longer than the 11-bit length field")
        head = self.header(length)
        body = head + (check_bytes(head) + self.info if self.info else b"")
        return bytes((FLAG,)) + body + check_bytes(body) + bytes((FLAG,))


def split_addresses(body: bytes, pos: int):
    """Reads one address field (end bit = LSB 1) from `body` at `pos`."""
    start = pos
    while pos < len(body) and pos - start < MAX_ADDRESS_BYTES:
        pos += 1
        if body[pos - 1] & 1:
            return body[start:pos], pos
    raise FrameError("address field without end bit")


class FrameError(Exception):
    pass


def decode(raw: bytes) -> Frame:
    """Decodes one frame including both flags; raises FrameError on any fault."""
    if len(raw) < 9 or raw[0] != FLAG or raw[-1] != FLAG:
        raise FrameError("no flags")
    fmt = raw[1] << 8 | raw[2]
    if fmt & 0xF000 != FORMAT_TYPE_3:
        raise FrameError("frame format type")
    if fmt & LENGTH_MASK != len(raw) - 2:
        raise FrameError("length field")
    body = raw[1:-1]
    if check_bytes(body[:-2]) != body[-2:]:
        raise FrameError("FCS")
    dest, pos = split_addresses(body, 2)
    src, pos = split_addresses(body, pos)
    if pos >= len(body) - 2:
        raise FrameError("no control")
    control = body[pos]
    pos += 1
    info = b""
    if len(body) - 2 > pos:
        if len(body) - 2 < pos + 2:
            raise FrameError("HCS cut")
        if check_bytes(body[:pos]) != body[pos:pos + 2]:
            raise FrameError("HCS")
        info = bytes(body[pos + 2:-2])
    return Frame(bytes(dest), bytes(src), control, info, bool(fmt & SEGMENTATION_BIT))


@dataclass
class FrameScanner:
    """Finds frames in a byte stream; noise and broken frames are skipped and counted."""
    buffer: bytearray = field(default_factory=bytearray)
    rejected: list = field(default_factory=list)

    def feed(self, data: bytes) -> list:
        self.buffer += data
        frames = []
        while True:
            start = self.buffer.find(FLAG)
            if start < 0:
                self._drop(len(self.buffer), "noise")
                return frames
            if start:
                self._drop(start, "noise")
            if len(self.buffer) < 3:
                return frames
            if self.buffer[1] == FLAG:          # shared or repeated flag
                del self.buffer[0]
                continue
            if self.buffer[1] & 0xF0 != 0xA0:
                self._drop(1, "format")
                continue
            total = ((self.buffer[1] & 0x07) << 8 | self.buffer[2]) + 2
            if total < 9:
                self._drop(1, "length")
                continue
            if len(self.buffer) < total:
                return frames
            raw = bytes(self.buffer[:total])
            try:
                frames.append(decode(raw))
            except FrameError as err:
                self._drop(1, str(err))
                continue
            del self.buffer[:total]

    def _drop(self, count: int, reason: str):
        if count:
            self.rejected.append((reason, bytes(self.buffer[:count])))
            del self.buffer[:count]

    def reset(self):
        self.buffer.clear()


# Parameter negotiation field of SNRM and UA (format 0x81, group 0x80).
PARAM_MAX_INFO_TX = 0x05
PARAM_MAX_INFO_RX = 0x06
PARAM_WINDOW_TX = 0x07
PARAM_WINDOW_RX = 0x08


def encode_parameters(params: dict) -> bytes:
    body = bytearray()
    for ident in (PARAM_MAX_INFO_TX, PARAM_MAX_INFO_RX, PARAM_WINDOW_TX, PARAM_WINDOW_RX):
        if ident not in params:
            continue
        value = params[ident]
        if ident in (PARAM_WINDOW_TX, PARAM_WINDOW_RX):
            size = 4
        else:
            size = 1 if value <= 0xFF else 2
        body += bytes((ident, size)) + value.to_bytes(size, "big")
    return bytes((0x81, 0x80, len(body))) + bytes(body)


def decode_parameters(info: bytes) -> dict:
    """Parameters of an SNRM/UA information field; empty field gives {}."""
    if not info:
        return {}
    if len(info) < 3 or info[0] != 0x81 or info[1] != 0x80 or info[2] != len(info) - 3:
        raise FrameError("parameter field")
    params, pos = {}, 3
    while pos < len(info):
        if pos + 2 > len(info) or pos + 2 + info[pos + 1] > len(info):
            raise FrameError("parameter cut")
        ident, size = info[pos], info[pos + 1]
        params[ident] = int.from_bytes(info[pos + 2:pos + 2 + size], "big")
        pos += 2 + size
    return params
