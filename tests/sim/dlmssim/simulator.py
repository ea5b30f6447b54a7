"""Python API: one simulated meter served on a pty or a loopback TCP port.

    with Simulator(objects="table.json", transport="pty", mode_e=True) as sim:
        open(sim.pty_path) ... ; sim.events.wait_for("sign_on")
        sim.add_fault("silence:on=get")
"""
from . import axdr
from .meter import EventLog, Meter
from .transport import PtyServer, TcpServer


class Simulator:
    def __init__(self, objects=None, transport: str = "pty", link: str = None, port: int = 0, pace: bool = False,
                 faults=(), event_sink=None, **meter_settings):
        if transport not in ("pty", "tcp"):
            raise ValueError("transport is pty or tcp")
        link = link or ("hdlc" if transport == "pty" else "wrapper")
        if link not in ("hdlc", "wrapper"):
            raise ValueError("link is hdlc or wrapper")
        self.events = EventLog(event_sink)
        self.meter = Meter.from_table(objects, link, faults, self.events, **meter_settings)
        if transport == "pty":
            self.server = PtyServer(self.meter, pace)
        else:
            self.server = TcpServer(self.meter, port, pace, self.meter.cfg.link_baud)
        self.transport = transport

    @property
    def pty_path(self) -> str:
        return getattr(self.server, "path", None)

    @property
    def port(self) -> int:
        return getattr(self.server, "port", None)

    @property
    def table(self):
        return self.meter.table

    @property
    def ready_line(self) -> str:
        if self.transport == "pty":
            return "READY pty=%s" % self.pty_path
        return "READY tcp=127.0.0.1:%d" % self.port

    def add_fault(self, spec):
        with self.meter.lock:
            self.meter.faults.add(spec)

    def clear_faults(self):
        with self.meter.lock:
            self.meter.faults.clear()

    def refuse(self, service: str, ln: str, index: int, result):
        """From now on the object answers this request with `result` (a
        data-access or action result); None answers normally again."""
        if service not in ("get", "set", "action"):
            raise ValueError("service is get, set or action")
        with self.meter.lock:
            obj = self.meter.table.by_text(ln)
            if obj is None:
                raise ValueError("no object %s" % ln)
            codes = obj.errors.setdefault(service, {})
            if result is None:
                codes.pop(index, None)
            else:
                codes[index] = result

    def store_value(self, ln: str, index: int, value):
        """Stores a value (the object table's JSON form) in an attribute, as
        the meter's own measurement would change it."""
        with self.meter.lock:
            obj = self.meter.table.by_text(ln)
            if obj is None:
                raise ValueError("no object %s" % ln)
            try:
                obj.attributes[index] = axdr.from_json(value)
            except axdr.AxdrError as err:
                raise ValueError(str(err)) from err

    def start(self) -> "Simulator":
        self.server.start()
        return self

    def stop(self):
        self.server.stop()

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()
