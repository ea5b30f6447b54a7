"""The residential water meter as it sees its line.

Frames, both directions:
    A5 meter-number(7) password(3) L(2, big-endian) id(2, big-endian) body(L - 2) CRC(2, low first) 5A
CRC-16/MODBUS over everything before it.  Replies carry the meter's own number and
password and the request's id.

Sleep: an asleep meter drops every byte until it has seen a run of `min_preamble`
0x1F bytes (the wake-up preamble); it falls asleep again after `sleep_after_ms` of
silence on the line (0: never).  Stray 0x1F bytes in front of a frame are skipped.

Requests: a frame with a wrong CRC, meter number or password gets no answer.  The
reply body of an id comes from `replies` (hex); the ids of a load-profile group are
answered from its entries: capture list (0000, count, count x (code, size)), header
(0000, header word, entry count) and entry pages (first, count, the entries), the
page chosen by the two words that follow the id.

Authenticated commands: 32 bytes that equal HMAC-SHA-256, keyed with the 64-byte
`hmac` key, of the counted-form frame of one of `auth_commands` (id, payload) run
that command; its reply body is the command's `reply`.

Own faults: wrong_meter, wrong_password, wrong_id (the reply's field changed),
short_body (a well-framed reply whose body lacks its last 3 bytes).

Residential mode ("residential": true): the meter's own reads, writes, two
load-profile groups ("entries_one", "entries_two" entries) and factory-mode
check of watersim/residential.py; "SET key=value" changes them between calls
(SET entries_one=10, SET status=0x0126=00, SET pulse_period=451000, ...).
Entry pages of a group with "page_form": "length" open with the 16-bit byte
length of the entries (the residential form) instead of first and count.
"""
import hashlib
import hmac
import time

from serialsim.crc import crc16_modbus
from serialsim.device import Device, find_frame

from . import residential

START, END, PREAMBLE = 0xA5, 0x5A, 0x1F
AREA = 500
DIGEST = 32


def encode(number: bytes, password: bytes, ident: int, body: bytes) -> bytes:
    head = bytes((START,)) + number + password + (len(body) + 2).to_bytes(2, "big") + ident.to_bytes(2, "big")
    frame = head + body
    return frame + crc16_modbus(frame).to_bytes(2, "little") + bytes((END,))


def number_key(value) -> int:
    return int(value, 0) if isinstance(value, str) else int(value)


class ProfileGroup:
    def __init__(self, spec: dict):
        self.capture_id = number_key(spec["capture_id"])
        self.entries_id = number_key(spec["entries_id"])
        self.header_id = number_key(spec["header_id"])
        self.capture = [(int(code), int(size)) for code, size in spec.get("capture", [])]
        self.header_word = int(spec.get("header_word", 0))
        self.entries = [bytes.fromhex(e) for e in spec.get("entries", [])]
        self.page_form = spec.get("page_form", "first_count")

    def body(self, ident: int, words: bytes):
        if ident == self.capture_id:
            out = bytes(2) + len(self.capture).to_bytes(2, "big")
            return out + b"".join(c.to_bytes(2, "big") + bytes((s,)) for c, s in self.capture)
        if ident == self.header_id:
            return bytes(2) + self.header_word.to_bytes(2, "big") + len(self.entries).to_bytes(2, "big")
        if ident == self.entries_id and len(words) >= 4:
            first, count = int.from_bytes(words[0:2], "big"), int.from_bytes(words[2:4], "big")
            page = self.entries[first:first + count]
            if self.page_form == "length":
                return len(b"".join(page)).to_bytes(2, "big") + b"".join(page)
            return words[0:2] + len(page).to_bytes(2, "big") + b"".join(page)
        return None


class WaterMeter(Device):
    OWN_FAULTS = {"wrong_meter", "wrong_password", "wrong_id", "short_body"}

    def __init__(self, config: dict = None, faults=(), events=None):
        config = config or {}
        super().__init__(faults, events, int(config.get("baud", 9600)), int(config.get("turnaround_ms", 20)))
        self.number = bytes.fromhex(config.get("meter_number", "0102030405060A"))
        self.password = bytes.fromhex(config.get("password", "A1B2C3"))
        self.key = bytes.fromhex(config.get("hmac", "00" * 64))
        self.asleep = bool(config.get("asleep", False))
        self.min_preamble = int(config.get("min_preamble", 100))
        self.sleep_after_s = int(config.get("sleep_after_ms", 0)) / 1000.0
        self.replies = {number_key(k): bytes.fromhex(v) for k, v in config.get("replies", {}).items()}
        self.auth = [(number_key(c["id"]), bytes.fromhex(c.get("payload", "")), bytes.fromhex(c.get("reply", "")))
                     for c in config.get("auth_commands", [])]
        self.groups = [ProfileGroup(g) for g in config.get("profiles", [])]
        self.resident = None
        self.expect_digest = False
        if config.get("residential"):
            self.resident = residential.Settings(config)
            self.counts = [int(config.get("entries_one", 18)), int(config.get("entries_two", 9))]
            self.groups = [ProfileGroup(g) for g in residential.profile_specs(self.counts)]
        self.preamble_run = 0
        self.last_heard = time.monotonic()

    @classmethod
    def from_config(cls, config: dict, faults=(), events=None):
        return cls(config, faults, events)

    def feed(self, data: bytes, line_baud=None) -> list:
        with self.lock:
            now = time.monotonic()
            if self.sleep_after_s and not self.asleep and now - self.last_heard > self.sleep_after_s:
                self.asleep = True
                self.rx.clear()
                self.events.emit("slept")
            self.last_heard = now
            if self.asleep:
                data = self.wake(data)
            self.rx += data
            return self.take_requests()

    def wake(self, data: bytes) -> bytes:
        """Bytes after the one that completed the preamble run; b"" while still asleep."""
        for i, byte in enumerate(data):
            self.preamble_run = self.preamble_run + 1 if byte == PREAMBLE else 0
            if self.preamble_run >= self.min_preamble:
                self.asleep, self.preamble_run = False, 0
                self.events.emit("woke")
                return data[i + 1:]
        self.events.emit("asleep_dropped", size=len(data))
        return b""

    @staticmethod
    def frame_size(rx, i):
        size = int.from_bytes(rx[i + 11:i + 13], "big") + 16
        return size if 18 <= size < AREA else None

    def take_requests(self) -> list:
        writes = []
        while self.rx:
            while self.rx and self.rx[0] == PREAMBLE and not self.expect_digest:
                del self.rx[0]
            if self.expect_digest:
                if len(self.rx) < DIGEST:
                    break
                writes += self.factory_access(bytes(self.rx[:DIGEST]))
                del self.rx[:DIGEST]
                continue
            auth = self.match_digest()
            if auth:
                del self.rx[:DIGEST]
                ident, _, body = auth
                self.events.emit("auth", id=hex(ident), ok=1)
                writes += self.reply(ident, encode(self.number, self.password, ident, body))
                continue
            if len(self.rx) < DIGEST and (not self.rx or self.rx[0] != START):
                break  # perhaps a digest still arriving
            at, size, keep = find_frame(self.rx, START, 13, self.frame_size, END)
            if at is not None:
                if at:
                    self.events.emit("garbage", size=at)
                frame = bytes(self.rx[at:at + size])
                del self.rx[:at + size]
                writes += self.answer(frame)
            elif keep and len(self.rx) >= DIGEST:
                self.events.emit("garbage", size=keep)
                del self.rx[:keep]
            else:
                break
        return writes

    def counted_frame(self, ident: int, payload: bytes) -> bytes:
        return encode(self.number, self.password, ident, len(payload).to_bytes(2, "big") + payload)

    def match_digest(self):
        if len(self.rx) < DIGEST:
            return None
        got = bytes(self.rx[:DIGEST])
        for command in self.auth:
            expected = hmac.new(self.key, self.counted_frame(command[0], command[1]), hashlib.sha256).digest()
            if hmac.compare_digest(got, expected):
                return command
        return None

    def answer(self, frame: bytes) -> list:
        ident = int.from_bytes(frame[13:15], "big")
        if crc16_modbus(frame[:-3]) != int.from_bytes(frame[-3:-1], "little"):
            self.events.emit("bad_crc", id=hex(ident))
            return []
        if frame[1:8] != self.number or frame[8:11] != self.password:
            self.events.emit("not_mine", id=hex(ident))
            return []
        words = frame[15:-3]
        self.events.emit("request", id=hex(ident), body=words.hex())
        body = self.replies.get(ident)
        if body is None and self.resident is not None:
            body = self.residential_body(ident, words)
        for group in self.groups:
            if body is None:
                body = group.body(ident, words)
        if body is None:
            self.events.emit("unknown_id", id=hex(ident))
            return []
        return self.reply(ident, encode(self.number, self.password, ident, body))

    def residential_body(self, ident: int, words: bytes):
        if ident in residential.WRITES:
            self.events.emit("write", id="%04X" % ident, payload=words[2:].hex().upper())
            return bytes((self.resident.status.get(ident, 1),))
        if ident == residential.CLOCK and words[2:4] == b"\x00\x01":
            self.expect_digest = True
        return self.resident.replies(self.number).get(ident)

    def factory_access(self, digest: bytes) -> list:
        """Status 01 for the digest of the expected factory-mode write, 00 otherwise."""
        self.expect_digest = False
        payload = residential.factory_payload(self.resident.clock, self.number)
        expected = hmac.new(self.key, self.counted_frame(residential.FACTORY, payload), hashlib.sha256).digest()
        ok = hmac.compare_digest(digest, expected)
        self.events.emit("auth", id=hex(residential.FACTORY), ok=int(ok))
        status = self.resident.factory_status if ok else 0x00
        return self.reply(residential.FACTORY, encode(self.number, self.password, residential.FACTORY, bytes((status,))))

    def set(self, key: str, value: str):
        """One SET command of residential mode (the caller holds the lock)."""
        if self.resident is None:
            raise ValueError("SET needs residential mode")
        if key in ("entries_one", "entries_two"):
            self.counts[0 if key == "entries_one" else 1] = int(value)
            self.groups = [ProfileGroup(g) for g in residential.profile_specs(self.counts)]
        else:
            self.resident.set(key, value)

    def mutate(self, kind: str, frame: bytes) -> bytes:
        number, password, ident = frame[1:8], frame[8:11], int.from_bytes(frame[13:15], "big")
        body = frame[15:-3]
        if kind == "bad_check":
            return frame[:-3] + bytes((frame[-3] ^ 0xFF, frame[-2], END))
        if kind == "wrong_meter":
            number = bytes((number[0] ^ 0xFF,)) + number[1:]
        elif kind == "wrong_password":
            password = bytes((password[0] ^ 0xFF,)) + password[1:]
        elif kind == "wrong_id":
            ident ^= 0x0001
        elif kind == "short_body":
            body = body[:max(0, len(body) - 3)]
        return encode(number, password, ident, body)
