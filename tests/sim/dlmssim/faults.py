"""Fault injection on the meter's replies.

A fault is written "KIND[:key=value,...]", for example "silence:on=get,nth=2" or
"garbage:bytes=00FF13".  Keys:
  on     which replies it watches: ua (answer to SNRM), disc, aare, get, set, action,
         exception, glo (general-glo-ciphering), identification (mode E), i (any APDU reply),
         any (every reply)
  nth    the first watched reply it hits (1-based, default 1)
  count  how many watched replies in a row it hits (default 1, 0 = all from nth on)
  bytes  garbage bytes in hex (garbage; default 00 55 FF 7E 7E A0)
  parts  number of writes (split; default 3);  gap_ms  pause between writes (default 30)
  delay_ms  pause before the reply (delay)
  follow 1: after the faulty frame, send the real reply gap_ms later (rr, dm, stale, wrong_*,
         bad_*; default 1 for stale, else 0)
Kinds: silence, delay, garbage, split, bad_hcs, bad_fcs, bad_llc, bad_format,
wrong_client, wrong_server, rr, dm, stale.
"""
from dataclasses import dataclass
from typing import ClassVar

KINDS = {"silence", "delay", "garbage", "split", "bad_hcs", "bad_fcs", "bad_llc", "bad_format",
         "wrong_client", "wrong_server", "rr", "dm", "stale"}
CATEGORIES = {"ua", "disc", "dm", "rr", "frmr", "aare", "rlre", "get", "set", "action", "exception", "glo",
              "identification", "i", "any"}
APDU_CATEGORIES = {"aare", "rlre", "get", "set", "action", "exception", "glo", "i"}
MUTATIONS = {"bad_hcs", "bad_fcs", "bad_llc", "bad_format", "wrong_client", "wrong_server", "rr", "dm"}


@dataclass
class Write:
    """Bytes to put on the line after waiting `gap_s`."""
    data: bytes
    gap_s: float = 0.0


@dataclass
class Fault:
    kind: str
    on: str = "i"
    nth: int = 1
    count: int = 1
    garbage: bytes = bytes((0x00, 0x55, 0xFF, 0x7E, 0x7E, 0xA0))
    parts: int = 3
    gap_ms: int = 30
    delay_ms: int = 0
    follow: int = None
    seen: int = 0
    hits: int = 0
    kinds: ClassVar[set] = KINDS

    @classmethod
    def parse(cls, text: str) -> "Fault":
        kind, _, rest = text.partition(":")
        kind = kind.strip()
        if kind not in cls.kinds:
            raise ValueError("unknown fault %r (known: %s)" % (kind, ", ".join(sorted(cls.kinds))))
        fault = cls(kind)
        for item in filter(None, (p.strip() for p in rest.split(","))):
            key, _, value = item.partition("=")
            if key == "on":
                fault.on = cls.parse_on(value)
            elif key in ("nth", "count", "parts", "gap_ms", "delay_ms", "follow"):
                setattr(fault, key, int(value))
            elif key == "bytes":
                fault.garbage = bytes.fromhex(value)
            elif not fault.parse_option(key, value):
                raise ValueError("unknown fault option %r" % key)
        if fault.nth < 1 or fault.parts < 1 or fault.count < 0:
            raise ValueError("nth and parts must be at least 1, count at least 0")
        return fault

    @staticmethod
    def parse_on(value: str) -> str:
        if value not in CATEGORIES:
            raise ValueError("unknown reply kind %r" % value)
        return value

    def parse_option(self, key: str, value: str) -> bool:
        """Options of a protocol's own faults; False for an unknown key."""
        return False

    def watches(self, category: str) -> bool:
        if self.on == "any":
            return True
        if self.on == "i":
            return category in APDU_CATEGORIES
        return self.on == category

    def triggers(self, category: str) -> bool:
        """Counts a watched reply and says whether this one is hit."""
        if not self.watches(category):
            return False
        self.seen += 1
        if self.seen < self.nth:
            return False
        if self.count and self.hits >= self.count:
            return False
        self.hits += 1
        return True

    @property
    def active(self) -> bool:
        return self.count == 0 or self.hits < self.count


class FaultPlan:
    def __init__(self, faults=()):
        self.faults = [f if isinstance(f, Fault) else Fault.parse(f) for f in faults]
        self.last_sent = None

    def add(self, fault):
        self.faults.append(fault if isinstance(fault, Fault) else Fault.parse(fault))

    def clear(self):
        self.faults.clear()

    def apply(self, category: str, encoded: bytes, mutate, emit) -> list:
        """Writes for one reply; `mutate(kind)` re-encodes it with a link-level fault."""
        fault = next((f for f in self.faults if f.active and f.triggers(category)), None)
        previous, self.last_sent = self.last_sent, encoded
        if fault is None:
            return [Write(encoded)]
        emit("fault", kind=fault.kind, on=category)
        gap = fault.gap_ms / 1000.0
        if fault.kind == "silence":
            return []
        if fault.kind == "delay":
            return [Write(encoded, fault.delay_ms / 1000.0)]
        if fault.kind == "garbage":
            return [Write(fault.garbage + encoded)]
        if fault.kind == "split":
            step = max(1, -(-len(encoded) // fault.parts))
            return [Write(encoded[i:i + step], gap if i else 0.0) for i in range(0, len(encoded), step)]
        follow = fault.follow if fault.follow is not None else int(fault.kind == "stale")
        if fault.kind == "stale":
            if previous is None:
                return [Write(encoded)]
            first = previous
        else:
            first = mutate(fault.kind)
        return [Write(first)] + ([Write(encoded, gap)] if follow else [])
