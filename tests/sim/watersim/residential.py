"""The residential water meter's own commands, as data: what it answers to the
reads of its pulse, interval, template, clock and number settings, which
counted-form writes it accepts (with the status byte it answers, 01 unless set
otherwise), its two load-profile groups, and the factory-mode access check.

The verify-mode confirmation values and the factory-mode prefix and offset come
from the same data file the server is built with
(src/controller/residential_water_meter/meter_mode_values.json).

Factory mode: after a read of the clock (8112, words 0000 0001) the meter takes
the next 32 bytes as the digest of the write 0481 whose payload it rebuilds
from the prefix, its clock (year to minute, reversed), the last six bytes of
its number (reversed), each byte complemented and the offset added; a digest
equal to HMAC-SHA-256 of that frame under its key is answered status 01, any
other status 00.
"""
import json
import os

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
MODE_VALUES_FILE = os.path.join(REPO, "src", "controller", "residential_water_meter", "meter_mode_values.json")

CLOCK, NUMBER = 0x8112, 0x8101
FACTORY = 0x0481
WRITES = (0x0126, 0x0127, 0x0140, 0x0605, 0x0606, 0x0608, 0x0609, 0x04B9, 0x04B2, 0x04B3, 0x07C0, 0x0180)
GROUPS = ({"capture_id": 0x8606, "entries_id": 0x8607, "header_id": 0x860B},
          {"capture_id": 0x8609, "entries_id": 0x860A, "header_id": 0x860C})
# Group one: date-time, direct volume, status word, an unknown channel of 5 bytes.
# Group two: reverse volume and checksum.
CAPTURES = ([(0x8112, 6), (0x8204, 8), (0xE002, 4), (0x1234, 5)], [(0x8205, 8), (0xE005, 2)])


def mode_values() -> dict:
    with open(MODE_VALUES_FILE, encoding="utf-8") as f:
        doc = json.load(f)
    return {"verify": [int(v, 16) for v in doc["verify_confirmations"]],
            "prefix": bytes.fromhex(doc["factory_prefix"]), "offset": int(doc["factory_offset"], 16)}


def factory_payload(clock: bytes, number: bytes, values=None) -> bytes:
    values = values or mode_values()
    plain = values["prefix"] + clock[4::-1] + number[:0:-1]
    return bytes(((~b & 0xFF) + values["offset"]) & 0xFF for b in plain)


def bcd(value: int) -> int:
    return ((value // 10) << 4) | (value % 10)


def entry(group: int, i: int) -> bytes:
    """Entry i of a group: distinct, checkable values."""
    if group == 0:
        stamp = bytes(bcd(v) for v in (26, 12, 1 + i % 28, i % 24, i % 60, 0))
        volume = (100 + i).to_bytes(4, "big") + (45).to_bytes(4, "big")
        status = bytes((0x05, 0x00, 0x00, 0x00))  # bits 0 and 2, low byte first
        raw = bytes((0xA0, 0xB1, 0xC2, 0xD3, i & 0xFF))
        return stamp + volume + status + raw
    return (7).to_bytes(4, "big") + (i).to_bytes(4, "big") + (0xBEEF).to_bytes(2, "big")


def profile_specs(counts) -> list:
    specs = []
    for group, (ids, capture) in enumerate(zip(GROUPS, CAPTURES)):
        spec = dict(ids, capture=list(capture), page_form="length")
        spec["entries"] = [entry(group, i).hex() for i in range(counts[group])]
        specs.append(spec)
    return specs


class Settings:
    """What the meter answers and holds; changed by SET commands between calls."""

    def __init__(self, config: dict):
        self.clock = bytes.fromhex(config.get("clock", "261217093045"))
        self.pulse_weight = int(config.get("pulse_weight", 10))
        self.pulse_switch = int(config.get("pulse_switch", 1))
        self.pulse_period = int(config.get("pulse_period", 100000))
        self.intervals = [int(config.get("interval_one", 0x81)), int(config.get("interval_two", 0x01))]
        self.long_text = bytes.fromhex(config.get("long_text", "48454C4C4F"))
        self.status = {w: 0x01 for w in WRITES}
        self.factory_status = 0x01

    def replies(self, number: bytes) -> dict:
        words = lambda n, body: n.to_bytes(2, "big") + body  # noqa: E731
        return {
            CLOCK: words(6, self.clock),
            NUMBER: words(7, number),
            0x8126: words(4, self.pulse_weight.to_bytes(4, "big")),
            0x8127: words(1, bytes((self.pulse_switch,))),
            0x8140: words(4, self.pulse_period.to_bytes(4, "big")),
            0x8605: words(1, bytes((self.intervals[0],))),
            0x8608: words(1, bytes((self.intervals[1],))),
            0x87C0: bytes(2) + bytes((len(self.long_text),)) + self.long_text,
        }

    def set(self, key: str, value: str):
        """SET status 0x0126=00 | SET clock=HEX | SET pulse_weight=N | ..."""
        if key == "status":
            ident, _, status = value.partition("=")
            self.status[int(ident, 0)] = int(status, 16)
        elif key == "factory_status":
            self.factory_status = int(value, 16)
        elif key == "clock":
            self.clock = bytes.fromhex(value)
        elif key in ("pulse_weight", "pulse_switch", "pulse_period"):
            setattr(self, key, int(value, 0))
        elif key == "interval_one":
            self.intervals[0] = int(value, 0)
        elif key == "interval_two":
            self.intervals[1] = int(value, 0)
        else:
            raise ValueError("unknown setting %r" % key)
