"""Fault knobs on the device's replies.

A fault is written "KIND[:key=value,...]", for example "silence:on=4,count=1"
or "split:at=3,gap_ms=80". Keys:
  on      the function code whose replies it watches (decimal or 0x..; default: every reply)
  nth     the first watched reply it hits (1-based, default 1)
  count   how many watched replies in a row it hits (default 0 = all from nth on)
  code    exception code (exception; default 4, device failure)
  at      bytes of the first piece (split; default 3); gap_ms pause before the rest (default 50)
  drop    bytes left off the end (short), registers left out (few; default 1)
Kinds:
  silence     no reply at all
  exception   an exception reply with `code` instead of the answer
  wrong_unit  the reply carries the next unit / address
  refuse      a write's echo carries 0x0000 as its value or quantity
  bad_crc     the RTU CRC's last byte is changed
  short       the reply lacks its last `drop` bytes
  few         a register read's reply carries `drop` registers fewer, its
              byte count and CRC matching what it carries
  split       the reply is written in two pieces, `gap_ms` apart
"""
from dataclasses import dataclass
from typing import Optional

KINDS = {"silence", "exception", "wrong_unit", "refuse", "bad_crc", "short", "split", "few"}
READ_REGISTERS = (3, 4)


@dataclass
class Write:
    """Bytes to put on the line after waiting `gap_s`."""
    data: bytes
    gap_s: float = 0.0


@dataclass
class Fault:
    kind: str
    on: Optional[int] = None
    nth: int = 1
    count: int = 0
    code: int = 4
    at: int = 3
    gap_ms: int = 50
    drop: int = 1
    seen: int = 0
    hits: int = 0

    @classmethod
    def parse(cls, text: str) -> "Fault":
        kind, _, rest = text.partition(":")
        kind = kind.strip()
        if kind not in KINDS:
            raise ValueError("unknown fault %r (known: %s)" % (kind, ", ".join(sorted(KINDS))))
        fault = cls(kind)
        for item in filter(None, (p.strip() for p in rest.split(","))):
            key, _, value = item.partition("=")
            if key not in ("on", "nth", "count", "code", "at", "gap_ms", "drop"):
                raise ValueError("unknown fault option %r" % key)
            setattr(fault, key, int(value, 0))
        if fault.nth < 1 or fault.count < 0 or fault.at < 1 or fault.drop < 0:
            raise ValueError("nth and at must be at least 1, count and drop at least 0")
        return fault

    def triggers(self, function: int) -> bool:
        """Counts a watched reply and says whether this one is hit."""
        if self.on is not None and self.on != function:
            return False
        self.seen += 1
        if self.seen < self.nth or (self.count and self.hits >= self.count):
            return False
        self.hits += 1
        return True


def shape_pdu(kind: str, fault: Fault, unit: int, pdu: bytes):
    """Applies a PDU-level fault; returns (unit, pdu), pdu None for silence."""
    if kind == "silence":
        return unit, None
    if kind == "exception":
        return unit, bytes((pdu[0] & 0x7F | 0x80, fault.code))
    if kind == "wrong_unit":
        return (unit + 1) & 0xFF, pdu
    if kind == "refuse" and len(pdu) == 5:
        return unit, pdu[:3] + b"\x00\x00"
    if kind == "few" and len(pdu) >= 2 and pdu[0] in READ_REGISTERS:
        kept = max(0, pdu[1] - 2 * fault.drop)
        return unit, bytes((pdu[0], kept)) + pdu[2:2 + kept]
    return unit, pdu


def shape_bytes(kind: str, fault: Fault, data: bytes, rtu: bool):
    """Applies a byte-level fault to a framed reply; returns the writes."""
    if kind == "bad_crc" and rtu:
        data = data[:-1] + bytes((data[-1] ^ 0x5A,))
    elif kind == "short":
        data = data[:max(0, len(data) - fault.drop)]
    elif kind == "split":
        return [Write(data[:fault.at]), Write(data[fault.at:], fault.gap_ms / 1000.0)]
    return [Write(data)]
