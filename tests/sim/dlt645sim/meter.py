"""The simulated DL/T 645-2007 meter: command frames in, answers out, behind one `feed`.

Frame (both directions): 68 A0..A5 68 C L DATA CS 16, every data byte sent
plus 0x33, CS the low byte of the sum from the first 68 through the data.
The meter puts four FE wake-up bytes before every answer. Multi-byte fields
inside the data (data identifier, password, operator code) travel low byte
first: a data identifier written DI3 DI2 DI1 DI0 goes out as DI0 DI1 DI2 DI3.

The meter's table (JSON or a dict):

    {"meter": {"address": "112233445566", "password": "56341202", "turnaround_ms": 20},
     "data": {"00010000": "00123400", "04000101": ""}}

"address" is the six address bytes as they stand on the wire; "password" the
four password bytes (PA P0 P1 P2 as on the wire) that a write must carry;
"turnaround_ms" the pause before an answer starts (a real meter's, 20 ms).
"data" maps a data identifier (DI3..DI0) to the bytes of its value as sent,
after the identifier.

Answers: read data (11) gives 91 with the identifier and the value, or D1
with error byte 02 (no such data); read address (13) gives 93 with the
address, to its own address or to the wildcard AA AA AA AA AA AA; write data
(14) checks the password, stores the value and gives 94 with no data, or D4
with error byte 04 (password wrong); any other control code gets its code
with C0 set and error byte 01. Frames to another address and frames with a
wrong sum or end byte get no answer.

Faults (stdin "FAULT kind", removed by "CLEAR"): silence (no answers),
bad_sum (answers with a wrong sum), other_address (answers from another
address), noise (garbage with 68 in it before the answer), split (the answer
in two writes, 30 ms apart).
"""
import threading
from types import SimpleNamespace

from abntsim.meter import load_table
from dlmssim.faults import Write

WAKE_UP = bytes([0xFE] * 4)
WILDCARD = bytes([0xAA] * 6)
READ_DATA, READ_ADDRESS, WRITE_DATA = 0x11, 0x13, 0x14
FROM_METER, ABNORMAL = 0x80, 0x40
ERR_OTHER, ERR_NO_DATA, ERR_PASSWORD = 0x01, 0x02, 0x04
FAULT_KINDS = ("silence", "bad_sum", "other_address", "noise", "split")


def checksum(data: bytes) -> int:
    return sum(data) & 0xFF


def frame(address: bytes, control: int, field: bytes) -> bytes:
    body = bytes([0x68]) + address + bytes([0x68, control, len(field)]) + bytes((b + 0x33) & 0xFF for b in field)
    return body + bytes([checksum(body), 0x16])


def find_frame(rx: bytearray):
    """(frame fields, bytes used) of the first good frame, or (None, bytes that can go)."""
    i = 0
    while i < len(rx):
        if rx[i] != 0x68:
            i += 1
            continue
        if len(rx) - i < 12:
            return None, i
        if rx[i + 7] != 0x68:
            i += 1
            continue
        size = 12 + rx[i + 9]
        if len(rx) - i < size:
            return None, i
        raw = bytes(rx[i:i + size])
        if raw[-1] != 0x16 or checksum(raw[:-2]) != raw[-2]:
            i += 1
            continue
        field = bytes((b - 0x33) & 0xFF for b in raw[10:-2])
        return (raw[1:7], raw[8], field), i + size
    return None, len(rx)


class Faults:
    def __init__(self, specs=()):
        self.active = set()
        for spec in specs:
            self.add(spec)

    def add(self, spec: str):
        kind = spec.strip()
        if kind not in FAULT_KINDS:
            raise ValueError("fault is one of " + ", ".join(FAULT_KINDS))
        self.active.add(kind)

    def clear(self):
        self.active.clear()


class Dlt645Meter:
    def __init__(self, table=None, faults=(), events=None, baud: int = 4800):
        table = load_table(table)
        meter = table.get("meter", {})
        self.address = bytes.fromhex(meter.get("address", "112233445566"))
        self.password = bytes.fromhex(meter.get("password", "00000000"))
        # The line server pauses this long before sending an answer.
        self.cfg = SimpleNamespace(response_time_ms=int(meter.get("turnaround_ms", 20)))
        self.data = {k.upper(): bytes.fromhex(v) for k, v in table.get("data", {}).items()}
        self.faults = Faults(faults)
        self.events = events
        self.baud = baud
        self.lock = threading.RLock()
        self.rx = bytearray()

    def line_dropped(self):
        with self.lock:
            self.rx.clear()

    def pending_baud_change(self):
        """The meter keeps its line speed."""

    def feed(self, data: bytes, line_baud=None) -> list:
        with self.lock:
            self.rx += data
            writes = []
            while True:
                found, used = find_frame(self.rx)
                del self.rx[:used]
                if found is None:
                    return writes
                writes += self._answer(*found)

    def _answer(self, address: bytes, control: int, field: bytes) -> list:
        di = field[3::-1].hex().upper() if len(field) >= 4 else ""
        self.events.emit("command", control="%02X" % control, di=di or "-", size=len(field))
        if address != self.address and not (control == READ_ADDRESS and address == WILDCARD):
            self.events.emit("not_for_me", address=address.hex().upper())
            return []
        if control == READ_DATA:
            reply = self._read(field, di)
        elif control == READ_ADDRESS:
            reply = (READ_ADDRESS | FROM_METER, self.address)
        elif control == WRITE_DATA:
            reply = self._write(field, di)
        else:
            reply = (control | FROM_METER | ABNORMAL, bytes([ERR_OTHER]))
        return self._send(*reply)

    def _read(self, field: bytes, di: str):
        if di not in self.data:
            return READ_DATA | FROM_METER | ABNORMAL, bytes([ERR_NO_DATA])
        return READ_DATA | FROM_METER, field[:4] + self.data[di]

    def _write(self, field: bytes, di: str):
        if len(field) < 12 or field[4:8] != self.password:
            self.events.emit("write_refused", di=di or "-")
            return WRITE_DATA | FROM_METER | ABNORMAL, bytes([ERR_PASSWORD])
        self.data[di] = field[12:]
        self.events.emit("written", di=di, value=field[12:].hex().upper() or "-")
        return WRITE_DATA | FROM_METER, b""

    def _send(self, control: int, field: bytes) -> list:
        active = self.faults.active
        if "silence" in active:
            self.events.emit("silent")
            return []
        address = bytes(reversed(self.address)) if "other_address" in active else self.address
        out = bytearray(frame(address, control, field))
        if "bad_sum" in active:
            out[-2] ^= 0xFF
        out = WAKE_UP + bytes(out)
        if "noise" in active:
            out = bytes([0x00, 0x68, 0x55, 0x68]) + out
        self.events.emit("answer", control="%02X" % control, size=len(field))
        if "split" in active:
            half = len(out) // 2
            return [Write(out[:half]), Write(out[half:], 0.03)]
        return [Write(out)]
