"""Fault injection on the meter's answers.

A fault is written "KIND[:key=value,...]", for example "silence:on=21,count=2" or
"noise:bytes=00FF40". Keys:
  on        which answers it watches: a command code in hex ("21", "98", "13"),
            "block" (frames sent for an ACK of a multi-block answer) or "any" (default)
  nth       the first watched answer it hits (1-based, default 1)
  count     how many watched answers in a row it hits (default 1, 0 = all from nth on)
  bytes     noise bytes in hex (noise; default 00 55 FF 40 39 AA)
  parts     number of writes (split; default 3);  gap_ms  pause between them (default 30)
  delay_ms  pause before the answer (delay)
  code      occurrence code (occurrence) or first byte (echo), in hex
Kinds: silence (no answer), delay, noise (bytes before the answer), split,
bad_crc (last CRC byte flipped), ack, nak, wait (one lone byte instead of
the answer), occurrence (an occurrence frame with `code`), not_implemented
(a '9' frame), echo (the answer with another first byte).
"""
from dataclasses import dataclass
from typing import ClassVar

from dlmssim.faults import Fault as BaseFault
from dlmssim.faults import Write  # the unit the line servers send

KINDS = {"silence", "delay", "noise", "split", "bad_crc", "ack", "nak", "wait", "occurrence", "not_implemented",
         "echo"}


@dataclass
class Fault(BaseFault):
    on: str = "any"
    garbage: bytes = bytes((0x00, 0x55, 0xFF, 0x40, 0x39, 0xAA))
    code: int = 0x12
    kinds: ClassVar[set] = KINDS

    @staticmethod
    def parse_on(value: str) -> str:
        if value in ("any", "block"):
            return value
        return "%02X" % int(value, 16)  # a command code

    def parse_option(self, key: str, value: str) -> bool:
        if key != "code":
            return False
        self.code = int(value, 16)
        return True

    def watches(self, category: str) -> bool:
        return self.on in ("any", category)


class FaultPlan:
    def __init__(self, specs=()):
        self.faults = [f if isinstance(f, Fault) else Fault.parse(f) for f in specs]

    def add(self, spec):
        self.faults.append(spec if isinstance(spec, Fault) else Fault.parse(spec))

    def clear(self):
        self.faults = []

    def apply(self, category: str, frame: bytes, serial: bytes, emit) -> list:
        """The writes that carry `frame` (one reply) with the faults that hit it."""
        from . import frames as f
        writes = [Write(frame)]
        for fault in self.faults:
            if not fault.triggers(category):
                continue
            emit("fault", kind=fault.kind, on=category)
            if fault.kind == "silence":
                return []
            if fault.kind == "delay":
                writes[0].gap_s += fault.delay_ms / 1000.0
            elif fault.kind == "noise":
                writes.insert(0, Write(fault.garbage))
            elif fault.kind == "split":
                data = b"".join(w.data for w in writes)
                step = max(1, -(-len(data) // fault.parts))
                writes = [Write(data[i:i + step], fault.gap_ms / 1000.0 if i else 0.0)
                          for i in range(0, len(data), step)]
            elif fault.kind == "bad_crc":
                last = writes[-1]
                last.data = last.data[:-1] + bytes((last.data[-1] ^ 0xFF,))
            elif fault.kind in ("ack", "nak", "wait"):
                writes = [Write(bytes(({"ack": f.ACK, "nak": f.NAK, "wait": f.WAIT}[fault.kind],)))]
            elif fault.kind == "occurrence":
                writes = [Write(f.occurrence_frame(serial, fault.code))]
            elif fault.kind == "not_implemented":
                writes = [Write(f.reply_frame(f.NOT_IMPLEMENTED, serial))]
            elif fault.kind == "echo":
                writes = [Write(f.with_crc(bytes((fault.code,)) + frame[1:256]))]
        return writes
