"""The recloser's Jvd link as the device sees it.

Frames, both directions:  7E L control destination(2, low first) source(2, low first) data sum E7
with L = 5 + len(data) and sum the 8-bit sum of the L bytes from the control code.
The device answers a frame addressed to it with the control code | 0x80, the two
addresses swapped, and data: the request's first data byte (the count it echoes)
followed by the reply data its table holds for the control code.  Frames with a
wrong sum or for another address get no answer.

Recloser functions (low five bits of the control code), as data and small handlers:
  0x0A  items by identifier: the request names n identifiers; the answer echoes n,
        then per identifier it holds: identifier, tag, length, value (`items`,
        {"1": "04 HW-1.0", ...} as tag and value in hex; by default identifier 1 is
        the hardware and 2 the software version text, tag 4).
  0x12  clock: a request 02 + 7 bytes answers 02 and the device clock as CP56Time2a
        (milliseconds of the minute low first, minute, hour, weekday<<5 | day,
        month, year of the century); 01 + CP56Time2a sets the clock and answers
        01 and the new clock.  The clock runs with the host's local clock shifted
        by `clock_offset_s` (settable); a set changes the offset.
Any other control code answers with its `replies` entry.

Own faults: no_reply_bit (control code without bit 7), wrong_address (source off by one),
wrong_count (the echoed count off by one), type_24 (the first item's tag is 0x24, which
the protocol does not support).
Each request and reply is logged as an event with `at_ms`, the monotonic time in ms.
"""
import datetime
import time

from serialsim.device import Device, find_frame

START, END = 0x7E, 0xE7
AREA = 250


def checksum(data: bytes) -> int:
    return sum(data) & 0xFF


def encode(control: int, destination: int, source: int, data: bytes) -> bytes:
    body = bytes((control,)) + destination.to_bytes(2, "little") + source.to_bytes(2, "little") + data
    return bytes((START, len(body))) + body + bytes((checksum(body), END))


FUNCTION_ITEMS = 0x0A
FUNCTION_CLOCK = 0x12
TAG_CHARACTERS = 0x04
TAG_UNSUPPORTED = 0x24
CLOCK_READ, CLOCK_WRITE = 0x02, 0x01
DEFAULT_ITEMS = {1: (TAG_CHARACTERS, b"HW-1.0"), 2: (TAG_CHARACTERS, b"FW-2.3.4")}


def now_ms() -> int:
    return int(time.monotonic() * 1000)


def encode_cp56(when: datetime.datetime) -> bytes:
    millis = when.second * 1000 + when.microsecond // 1000
    weekday = (when.isoweekday() % 7) << 5  # 0 = Sunday
    return bytes((millis & 0xFF, millis >> 8, when.minute, when.hour, weekday | when.day, when.month,
                  when.year - 2000))


def decode_cp56(data: bytes) -> datetime.datetime:
    millis = data[0] | data[1] << 8
    return datetime.datetime(2000 + (data[6] & 0x7F), data[5] & 0x0F, data[4] & 0x1F, data[3] & 0x1F,
                             data[2] & 0x3F, millis // 1000, (millis % 1000) * 1000)


def parse_items(table) -> dict:
    """{"1": "04 48 57"} -> {1: (tag, value bytes)}."""
    items = {}
    for key, text in (table or {}).items():
        raw = bytes.fromhex(text)
        items[int(str(key), 0)] = (raw[0], raw[1:])
    return items


class JvdDevice(Device):
    OWN_FAULTS = {"no_reply_bit", "wrong_address", "wrong_count", "type_24"}

    def __init__(self, address: int = 0x0011, replies=None, faults=(), events=None, baud=9600, turnaround_ms=20,
                 items=None, clock_offset_s: float = 0.0):
        super().__init__(faults, events, baud, turnaround_ms)
        self.address = address
        # control code -> reply data after the echoed count
        self.replies = {int(k, 0) if isinstance(k, str) else k: bytes.fromhex(v) for k, v in (replies or {}).items()}
        self.items = {**DEFAULT_ITEMS, **parse_items(items)}
        self.clock_offset_s = clock_offset_s

    @classmethod
    def from_config(cls, config: dict, faults=(), events=None):
        return cls(int(str(config.get("address", 0x11)), 0), config.get("replies"), faults, events,
                   int(config.get("baud", 9600)), int(config.get("turnaround_ms", 20)), config.get("items"),
                   float(config.get("clock_offset_s", 0)))

    def set(self, key: str, value: str):
        """Settings changed while serving ("SET key=value" on standard input)."""
        if key == "clock_offset_s":
            self.clock_offset_s = float(value)
        elif key == "address":
            self.address = int(value, 0)
        else:
            raise ValueError("unknown setting %r" % key)

    def clock(self) -> datetime.datetime:
        return datetime.datetime.now() + datetime.timedelta(seconds=self.clock_offset_s)

    def answer_items(self, data: bytes) -> bytes:
        count = data[0] if data else 0
        out = bytearray()
        for identifier in data[1:1 + count]:
            tag, value = self.items.get(identifier, (TAG_CHARACTERS, b""))
            out += bytes((identifier, tag, len(value))) + value
        return bytes(out)

    def answer_clock(self, data: bytes) -> bytes:
        if data[:1] == bytes((CLOCK_WRITE,)) and len(data) >= 8:
            wanted = decode_cp56(data[1:8])
            self.clock_offset_s = (wanted - datetime.datetime.now()).total_seconds()
            self.events.emit("clock_set", at_ms=now_ms(), value=wanted.isoformat(), weekday=data[5] >> 5)
        return encode_cp56(self.clock())

    def reply_data(self, control: int, data: bytes) -> bytes:
        function = control & 0x1F
        if function == FUNCTION_ITEMS:
            return self.answer_items(data)
        if function == FUNCTION_CLOCK:
            return self.answer_clock(data)
        return self.replies.get(control, b"")

    @staticmethod
    def frame_size(rx, i):
        length = rx[i + 1]
        return length + 4 if 5 <= length and length + 4 < AREA else None

    def take_requests(self) -> list:
        writes = []
        while True:
            at, size, keep = find_frame(self.rx, START, 2, self.frame_size, END)
            if at is None:
                del self.rx[:keep]
                return writes
            frame = bytes(self.rx[at:at + size])
            del self.rx[:at + size]
            writes += self.answer(frame)

    def answer(self, frame: bytes) -> list:
        body = frame[2:-2]
        control, destination, source = body[0], int.from_bytes(body[1:3], "little"), int.from_bytes(body[3:5], "little")
        data = body[5:]
        if checksum(body) != frame[-2]:
            self.events.emit("bad_sum", control=hex(control))
            return []
        if destination != self.address:
            self.events.emit("not_mine", destination=hex(destination))
            return []
        self.events.emit("request", control=hex(control), source=hex(source), data=data.hex(), at_ms=now_ms())
        reply = encode(control | 0x80, source, self.address, data[:1] + self.reply_data(control, data))
        return self.reply(control, reply)

    def mutate(self, kind: str, frame: bytes) -> bytes:
        body = bytearray(frame[2:-2])
        if kind == "bad_check":
            return frame[:-2] + bytes((frame[-2] ^ 0xFF, END))
        if kind == "no_reply_bit":
            body[0] &= 0x7F
        elif kind == "wrong_address":
            body[3] = (body[3] + 1) & 0xFF
        elif kind == "wrong_count" and len(body) > 5:
            body[5] = (body[5] + 1) & 0xFF
        elif kind == "type_24" and len(body) > 7:
            body[7] = TAG_UNSUPPORTED
        return bytes((START, len(body))) + bytes(body) + bytes((checksum(body), END))
