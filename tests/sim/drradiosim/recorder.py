"""A DR display unit behind its radio module: it answers nothing and records
what it hears.

The module's channel frame is 7E 00 05 08 01 'C' 'H' channel check, check =
0xFF minus the 8-bit sum of the five bytes from 0x08 through the channel.
The command frame has the DL/T 645 layout, control code 0x1F, data bytes
raised by 0x33. Its data field starts with the identifier, low byte first:

  D014 pairing: display (reversed), meter length, meter (reversed), CRC-32
       of display, length and meter (in order), low byte first.
  E103 re-pairing: 32 bytes, AES-128-ECB under the unit's key whose last five
       bytes are XORed with the last five of the current meter number (zero
       in front when shorter); plain = length, new meter, zero fill to 28
       bytes, CRC-32 of those 28 bytes low byte first.
  C021 firmware integrity: DR serial's last five bytes (reversed), three
       32-bit words low byte first, CRC-32 of the five bytes in order and the
       words (second, third, first) high byte first.

Events: "channel hex=.. channel=N check_ok=0|1", "command hex=.. gap_ms=N
identifier=XXXX address=.." and the decoded fields with crc_ok=0|1.
"""
import threading
import time
import zlib

from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

from dlt645sim.meter import find_frame

CHANNEL_HEAD = bytes([0x7E, 0x00, 0x05, 0x08, 0x01, 0x43, 0x48])
CHANNEL_SIZE = 9


def channel_check(frame: bytes) -> int:
    return (0xFF - (sum(frame[3:8]) & 0xFF)) & 0xFF


def mixed_key(key: bytes, current_meter: bytes) -> bytes:
    tail = bytes(max(0, 5 - len(current_meter))) + current_meter[-5:]
    out = bytearray(key)
    for j in range(5):
        out[len(out) - 1 - j] ^= tail[j]
    return bytes(out[:16])


class DrRecorder:
    def __init__(self, events, key_hex="", current_meter_hex=""):
        self.events = events
        self.lock = threading.RLock()
        self.rx = bytearray()
        self.key = bytes.fromhex(key_hex)
        self.current_meter = bytes.fromhex(current_meter_hex)
        self.channel_at = None
        self.baud = 4800
        self.cfg = None

    def set_pairing(self, key_hex: str, current_meter_hex: str):
        with self.lock:
            self.key = bytes.fromhex(key_hex)
            text = current_meter_hex if len(current_meter_hex) % 2 == 0 else "0" + current_meter_hex
            self.current_meter = bytes.fromhex(text)

    def line_dropped(self):
        with self.lock:
            self.rx.clear()

    def pending_baud_change(self):
        """The unit keeps its line speed."""

    def feed(self, data: bytes, line_baud=None) -> list:
        now = time.monotonic()
        with self.lock:
            self.rx += data
            while self.rx:
                if self.rx[0] == 0x7E:
                    if len(self.rx) < CHANNEL_SIZE:
                        break
                    self._channel(bytes(self.rx[:CHANNEL_SIZE]), now)
                    del self.rx[:CHANNEL_SIZE]
                    continue
                found, used = find_frame(self.rx)
                raw = bytes(self.rx[:used])
                del self.rx[:used]
                if found is None:
                    if used == 0:
                        break
                    self.events.emit("noise", hex=raw.hex().upper())
                    continue
                self._command(raw[-(12 + len(found[2])):], found, now)
        return []

    def _channel(self, frame: bytes, now: float):
        ok = frame[:7] == CHANNEL_HEAD and frame[8] == channel_check(frame)
        self.channel_at = now
        self.events.emit("channel", hex=frame.hex().upper(), channel=frame[7], check_ok=int(ok))

    def _command(self, raw: bytes, found, now: float):
        address, control, field = found
        gap = -1 if self.channel_at is None else int((now - self.channel_at) * 1000)
        identifier = field[0] | (field[1] << 8) if len(field) >= 2 else 0
        fields = {"hex": raw.hex().upper(), "gap_ms": gap, "control": "%02X" % control,
                  "identifier": "%04X" % identifier, "address": address.hex().upper()}
        decode = {0xD014: self._pairing, 0xE103: self._repairing, 0xC021: self._integrity}.get(identifier)
        if decode:
            fields.update(decode(address, field[2:]))
        self.events.emit("command", **fields)

    @staticmethod
    def _pairing(address: bytes, body: bytes) -> dict:
        # The display's length is the one whose layout and CRC-32 hold.
        for n in range(0, 7):
            if len(body) < n + 5 or body[n] + n + 5 != len(body):
                continue
            shown = body[:n][::-1]
            meter_len = body[n]
            meter = body[n + 1:n + 1 + meter_len][::-1]
            crc = int.from_bytes(body[n + 1 + meter_len:], "little")
            if crc == zlib.crc32(shown + bytes([meter_len]) + meter):
                padded = (shown + bytes(6))[:6]
                return {"display": shown.hex().upper(), "meter": meter.decode("latin-1"), "crc_ok": 1,
                        "address_ok": int(address == padded[::-1])}
        return {"crc_ok": 0}

    def _repairing(self, address: bytes, body: bytes) -> dict:
        if len(body) != 32 or len(self.key) < 16:
            return {"crc_ok": 0}
        dec = Cipher(algorithms.AES(mixed_key(self.key, self.current_meter)), modes.ECB()).decryptor()
        plain = dec.update(body) + dec.finalize()
        n = plain[0]
        ok = zlib.crc32(plain[:28]) == int.from_bytes(plain[28:32], "little")
        fill_ok = n <= 27 and not any(plain[1 + n:28])
        return {"length": n, "number": plain[1:1 + n].decode("latin-1"), "fill_ok": int(fill_ok),
                "crc_ok": int(ok), "address_ok": int(address[4:] == self.current_meter[-1:-3:-1])}

    @staticmethod
    def _integrity(address: bytes, body: bytes) -> dict:
        serial = body[:5][::-1]
        words = [int.from_bytes(body[5 + 4 * i:9 + 4 * i], "little") for i in range(3)]
        covered = serial + b"".join(w.to_bytes(4, "big") for w in words)
        ok = zlib.crc32(covered) == int.from_bytes(body[17:21], "little") and len(body) == 21
        return {"dr": serial.hex().upper(), "words": ",".join("%08X" % w for w in words), "crc_ok": int(ok)}
