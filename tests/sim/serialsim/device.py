"""Base of a simulated serial device: the interface the line servers of dlmssim.transport drive."""
import threading

from dlmssim.meter import EventLog

from .faults import COMMON_KINDS, FaultPlan


def find_frame(rx: bytearray, start: int, head: int, size_of, end: int):
    """(offset, size, keep): the first complete frame, which opens with `start`
    and closes with `end`, or (None, None, keep) with the bytes before `keep`
    unable to start one.  `size_of(rx, i)` gives the size announced by the `head`
    bytes at i, None when they cannot open a frame.  A start whose frame is
    still incomplete does not hide a later complete one."""
    keep = len(rx)
    i = rx.find(bytes((start,)))
    while i >= 0:
        size = size_of(rx, i) if len(rx) - i >= head else 0
        if size == 0 or (size is not None and len(rx) - i < size):
            keep = min(keep, i)
        elif size is not None and rx[i + size - 1] == end:
            return i, size, keep
        i = rx.find(bytes((start,)), i + 1)
    return None, None, keep


class Device:
    """Collects received bytes and answers whole requests; `feed` gives the writes to send back."""

    OWN_FAULTS = set()

    def __init__(self, faults=(), events: EventLog = None, baud: int = 9600, turnaround_ms: int = 20):
        self.events = events or EventLog()
        # Time between the end of a request and the first byte of its answer,
        # as a device takes it: a client's serial transport purges its input
        # once its own write has left, and must not lose a quick answer.
        self.turnaround_s = turnaround_ms / 1000.0
        self.faults = FaultPlan(faults, COMMON_KINDS | self.OWN_FAULTS)
        self.lock = threading.Lock()
        self.baud = baud
        self.rx = bytearray()

    def feed(self, data: bytes, line_baud=None) -> list:
        with self.lock:
            self.rx += data
            return self.take_requests()

    def take_requests(self) -> list:
        raise NotImplementedError

    def reply(self, command, frame: bytes) -> list:
        self.events.emit("reply", command=hex(command), size=len(frame))
        writes = self.faults.apply(command, frame, self.mutate, self.events.emit)
        if writes:
            writes[0].gap_s += self.turnaround_s
        return writes

    def mutate(self, kind: str, frame: bytes) -> bytes:
        raise NotImplementedError

    def line_dropped(self):
        with self.lock:
            self.rx.clear()

    def pending_baud_change(self):
        """The devices here never change their speed."""
