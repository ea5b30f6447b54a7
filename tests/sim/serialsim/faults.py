"""Faults on a simulated device's replies, given as data.

A fault is written "KIND[:key=value,...]", for example "silence:nth=2" or
"noise:bytes=00FF7E,on=0x10".  Keys:
  on      which replies it watches: a command (control code or id, decimal or 0x hex) or any (default)
  nth     the first watched reply it hits (1-based, default 1)
  count   how many watched replies in a row it hits (default 1, 0 = all from nth on)
  bytes   noise bytes in hex (noise; default 00 55 FF)
  cut     bytes dropped from the end of the reply (short; default 3)
  parts   number of writes (split; default 3);  gap_ms  pause between writes (split, default 30)
  delay_ms  pause before the reply (delay)
  follow  1: after the faulty reply, send the real one gap_ms later (bad_check, short)
Kinds common to every device: silence, noise, bad_check (the reply's checksum or
CRC is wrong), short (the reply ends early), split, delay.  A device adds its own
header faults (see its module), applied by the device's `mutate`.
"""
from dataclasses import dataclass

COMMON_KINDS = {"silence", "noise", "bad_check", "short", "split", "delay"}


@dataclass
class Write:
    """Bytes to put on the line after waiting `gap_s`."""
    data: bytes
    gap_s: float = 0.0


def parse_number(text: str) -> int:
    return int(text, 0)


@dataclass
class Fault:
    kind: str
    on: object = "any"
    nth: int = 1
    count: int = 1
    noise: bytes = bytes((0x00, 0x55, 0xFF))
    cut: int = 3
    parts: int = 3
    gap_ms: int = 30
    delay_ms: int = 0
    follow: int = 0
    seen: int = 0
    hits: int = 0

    @classmethod
    def parse(cls, text: str, kinds) -> "Fault":
        kind, _, rest = text.partition(":")
        kind = kind.strip()
        if kind not in kinds:
            raise ValueError("unknown fault %r (known: %s)" % (kind, ", ".join(sorted(kinds))))
        fault = cls(kind)
        for item in filter(None, (p.strip() for p in rest.split(","))):
            key, _, value = item.partition("=")
            if key == "on":
                fault.on = "any" if value == "any" else parse_number(value)
            elif key == "bytes":
                fault.noise = bytes.fromhex(value)
            elif key in ("nth", "count", "cut", "parts", "gap_ms", "delay_ms", "follow"):
                setattr(fault, key, int(value))
            else:
                raise ValueError("unknown fault key %r" % key)
        return fault

    def watches(self, command) -> bool:
        return self.on == "any" or self.on == command

    def due(self) -> bool:
        """Counts one watched reply; true when this one is among those the fault hits."""
        self.seen += 1
        return self.seen >= self.nth and not (self.count and self.hits >= self.count)


class FaultPlan:
    """Faults in force; each reply passes through the first one that hits it."""

    def __init__(self, specs=(), kinds=COMMON_KINDS):
        self.kinds = set(kinds)
        self.faults = [Fault.parse(s, self.kinds) for s in specs]

    def add(self, spec: str):
        self.faults.append(Fault.parse(spec, self.kinds))

    def clear(self):
        self.faults = []

    def apply(self, command, reply: bytes, mutate, emit) -> list:
        """The writes for one reply; `mutate(kind, reply)` builds a device's own faulty reply.
        Every fault counts the replies it watches; the first one due hits."""
        due = [f for f in self.faults if f.watches(command) and f.due()]
        if not due:
            return [Write(reply)]
        fault = due[0]
        fault.hits += 1
        emit("fault", kind=fault.kind, command=command)
        return self._writes(fault, reply, mutate)

    @staticmethod
    def _writes(fault, reply, mutate):
        gap = fault.gap_ms / 1000.0
        if fault.kind == "silence":
            return []
        if fault.kind == "noise":
            return [Write(fault.noise + reply)]
        if fault.kind == "delay":
            return [Write(reply, fault.delay_ms / 1000.0)]
        if fault.kind == "split":
            size = max(1, -(-len(reply) // max(1, fault.parts)))
            return [Write(reply[i:i + size], gap if i else 0.0) for i in range(0, len(reply), size)]
        if fault.kind == "short":
            bad = reply[:max(0, len(reply) - fault.cut)]
        else:
            bad = mutate(fault.kind, reply)
        writes = [Write(bad)]
        if fault.follow:
            writes.append(Write(reply, gap))
        return writes

