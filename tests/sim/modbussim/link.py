"""One connection's byte stream: requests found in it, in RTU or TCP
framing, and the framed replies, with the faults applied."""
import threading

from .device import Device
from .faults import Fault, Write, shape_bytes, shape_pdu
from .frames import find_rtu_request, find_tcp_request, plausible_tcp_start, rtu_frame, tcp_frame

# Bytes that make no request by then are dropped, so that noise cannot grow
# the buffer without bound.
MAX_PENDING = 600


class Link:
    def __init__(self, device: Device, faults: list, events, tcp_allowed=True, lock=None):
        self.device = device
        self.faults = faults
        self.events = events
        self.tcp_allowed = tcp_allowed
        self.buffer = b""
        self.lock = lock or threading.Lock()

    def feed(self, data: bytes):
        """Takes received bytes; returns the writes that answer every request
        now whole."""
        self.buffer += data
        writes = []
        while True:
            size = find_rtu_request(self.buffer)
            if size is not None:
                writes += self._answer_rtu(self.buffer[:size])
            elif self.tcp_allowed and find_tcp_request(self.buffer) is not None:
                size = find_tcp_request(self.buffer)
                writes += self._answer_tcp(self.buffer[:size])
            else:
                break
            self.buffer = self.buffer[size:]
        if len(self.buffer) > MAX_PENDING or (not self.tcp_allowed and len(self.buffer) >= 256):
            self.events("dropped", {"bytes": len(self.buffer)})
            self.buffer = b""
        elif self.tcp_allowed and not plausible_tcp_start(self.buffer) and len(self.buffer) >= 256:
            self.buffer = b""
        return writes

    def _answer_rtu(self, frame: bytes):
        self.events("request", {"framing": "rtu", "hex": frame.hex().upper()})
        address, pdu = frame[0], frame[1:-2]
        if address != self.device.unit:
            self.events("other_unit", {"unit": address})
            return []
        return self._answer(pdu, lambda unit, reply: rtu_frame(unit, reply), rtu=True)

    def _answer_tcp(self, frame: bytes):
        self.events("request", {"framing": "tcp", "hex": frame.hex().upper()})
        transaction, unit, pdu = int.from_bytes(frame[0:2], "big"), frame[6], frame[7:]
        if unit != self.device.unit:
            self.events("other_unit", {"unit": unit})
            return []
        return self._answer(pdu, lambda u, reply: tcp_frame(transaction, u, reply), rtu=False)

    def _answer(self, pdu: bytes, frame, rtu: bool):
        reply = self.device.answer(pdu)
        unit = self.device.unit
        with self.lock:
            hits = [f for f in self.faults if f.triggers(pdu[0])]
        for fault in hits:
            self.events("fault", {"kind": fault.kind})
            unit, reply = shape_pdu(fault.kind, fault, unit, reply)
            if reply is None:
                return []
        writes = [Write(frame(unit, reply))]
        for fault in hits:
            writes = [w for write in writes for w in shape_bytes(fault.kind, fault, write.data, rtu)]
        return writes


def parse_faults(specs):
    return [Fault.parse(s) for s in specs]
