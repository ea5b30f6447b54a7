"""The simulated meter: mode E opening, link layer, application and faults behind one `feed`."""
import threading
import time

from . import config as config_mod
from .application import Application, MeterKeys
from .faults import FaultPlan, Write
from .iec21 import ModeE
from .link import HdlcServer, WrapperServer


class EventLog:
    """Thread-safe list of (time, name, fields) with waiting; never holds secrets."""

    def __init__(self, sink=None):
        self.items = []
        self.cond = threading.Condition()
        self.sink = sink

    def emit(self, name: str, **fields):
        with self.cond:
            self.items.append((time.monotonic(), name, fields))
            self.cond.notify_all()
        if self.sink:
            self.sink(name, fields)

    def names(self):
        with self.cond:
            return [n for _, n, _ in self.items]

    def find(self, name: str):
        with self.cond:
            return [f for _, n, f in self.items if n == name]

    def wait_for(self, name: str, timeout: float = 5.0, count: int = 1, **match):
        deadline = time.monotonic() + timeout
        with self.cond:
            while True:
                hits = [f for _, n, f in self.items if n == name and all(f.get(k) == v for k, v in match.items())]
                if len(hits) >= count:
                    return hits[count - 1]
                left = deadline - time.monotonic()
                if left <= 0:
                    raise TimeoutError("no event %s %r" % (name, match))
                self.cond.wait(left)


class Meter:
    """One meter on one line.  `feed(bytes, line_baud)` gives the writes to send back."""

    def __init__(self, cfg, table, link: str = "hdlc", faults=(), events: EventLog = None):
        self.cfg, self.table = cfg, table
        self.events = events or EventLog()
        self.keys = MeterKeys.from_config(cfg)
        self.app = Application(cfg, table, self.keys, self.events.emit)
        server = HdlcServer if link == "hdlc" else WrapperServer
        self.link = server(cfg, self.app, self.events.emit)
        self.link_kind = link
        self.faults = FaultPlan(faults)
        self.mode_e = ModeE(cfg.identification, self.events.emit) if cfg.mode_e else None
        self.baud = cfg.initial_baud if self.mode_e else cfg.link_baud
        self.lock = threading.Lock()

    @classmethod
    def from_table(cls, table_source=None, link="hdlc", faults=(), events=None, **overrides):
        cfg, table = config_mod.load(table_source if table_source is not None else {})
        if overrides:
            cfg = config_mod.MeterConfig.from_dict(dict(vars(cfg), **overrides))
        return cls(cfg, table, link, faults, events)

    def line_dropped(self):
        """The peer went away (TCP close): link and association end, unless a
        converter in front keeps the meter's session."""
        with self.lock:
            if self.cfg.keep_session_on_close:
                return
            self.app.release()
            self.link.reset_link()
            if self.link_kind == "hdlc":
                self.link.connected = False
            if self.mode_e:
                self.mode_e.restart()
                self.baud = self.cfg.initial_baud

    def feed(self, data: bytes, line_baud=None) -> list:
        with self.lock:
            return self._feed(data, line_baud)

    def _feed(self, data, line_baud):
        if line_baud and self.cfg.baud_check and line_baud != self.baud:
            self.events.emit("baud_mismatch", line=line_baud, meter=self.baud, size=len(data))
            return []
        if self.mode_e and self.mode_e.state != "binary":
            replies, new_baud = self.mode_e.feed(data, line_baud or self.baud)
            writes = []
            for reply in replies:
                writes += self.faults.apply("identification", reply, lambda kind: reply, self.events.emit)
            if new_baud:
                self.baud = new_baud
                self.events.emit("meter_baud", baud=new_baud)
            return writes
        writes = []
        was_connected = self.link.connected
        for reply in self.link.feed(data):
            encoded = reply.encode()
            self.events.emit("frame_tx", category=reply.category, size=len(encoded))
            writes += self.faults.apply(reply.category, encoded, lambda kind, r=reply: self.link.mutate(r, kind),
                                        self.events.emit)
        if self.mode_e and was_connected and not self.link.connected and self.cfg.return_to_mode_e:
            self.mode_e.restart()
            self.after_writes_baud = self.cfg.initial_baud
        return writes

    def pending_baud_change(self):
        """Baud the meter moves to once the current writes are out (back to mode E after DISC)."""
        baud = getattr(self, "after_writes_baud", None)
        if baud:
            self.baud, self.after_writes_baud = baud, None
            self.events.emit("meter_baud", baud=baud)


__all__ = ["Meter", "EventLog", "Write"]
