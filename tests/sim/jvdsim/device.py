"""The recloser's Jvd link as the device sees it.

Frames, both directions:  7E L control destination(2, low first) source(2, low first) data sum E7
with L = 5 + len(data) and sum the 8-bit sum of the L bytes from the control code.
The device answers a frame addressed to it with the control code | 0x80, the two
addresses swapped, and data: the request's first data byte (the count it echoes)
followed by the reply data its table holds for the control code.  Frames with a
wrong sum or for another address get no answer.

Own faults: no_reply_bit (control code without bit 7), wrong_address (source off by one).
"""
from serialsim.device import Device, find_frame

START, END = 0x7E, 0xE7
AREA = 250


def checksum(data: bytes) -> int:
    return sum(data) & 0xFF


def encode(control: int, destination: int, source: int, data: bytes) -> bytes:
    body = bytes((control,)) + destination.to_bytes(2, "little") + source.to_bytes(2, "little") + data
    return bytes((START, len(body))) + body + bytes((checksum(body), END))


class JvdDevice(Device):
    OWN_FAULTS = {"no_reply_bit", "wrong_address"}

    def __init__(self, address: int = 0x0011, replies=None, faults=(), events=None, baud=9600, turnaround_ms=20):
        super().__init__(faults, events, baud, turnaround_ms)
        self.address = address
        # control code -> reply data after the echoed count
        self.replies = {int(k, 0) if isinstance(k, str) else k: bytes.fromhex(v) for k, v in (replies or {}).items()}

    @classmethod
    def from_config(cls, config: dict, faults=(), events=None):
        return cls(int(str(config.get("address", 0x11)), 0), config.get("replies"), faults, events,
                   int(config.get("baud", 9600)), int(config.get("turnaround_ms", 20)))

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
        self.events.emit("request", control=hex(control), source=hex(source), data=data.hex())
        reply = encode(control | 0x80, source, self.address, data[:1] + self.replies.get(control, b""))
        return self.reply(control, reply)

    def mutate(self, kind: str, frame: bytes) -> bytes:
        body = bytearray(frame[2:-2])
        if kind == "bad_check":
            return frame[:-2] + bytes((frame[-2] ^ 0xFF, END))
        if kind == "no_reply_bit":
            body[0] &= 0x7F
        elif kind == "wrong_address":
            body[3] = (body[3] + 1) & 0xFF
        return bytes((START, len(body))) + bytes(body) + bytes((checksum(body), END))
