"""Python API: one simulated ABNT meter served on a pty or a loopback TCP port.

    with Simulator(table, "pty", pace=True) as sim:
        serial.open(sim.pty_path) ...; sim.events.wait_for("command", code="21")
        sim.add_fault("silence:on=21"); sim.push(frames.pima_frame(ident, data))
"""
import threading

from dlmssim.meter import EventLog
from dlmssim.simulator import Simulator as DlmsSimulator
from dlmssim.transport import Pacer, PtyServer, TcpServer

from .meter import AbntMeter


class Simulator(DlmsSimulator):
    """The line, events and faults as for the DLMS meter, with an ABNT meter behind."""

    def __init__(self, table=None, transport: str = "pty", port: int = 0, pace: bool = False, faults=(),
                 event_sink=None, meter_class=AbntMeter, **settings):  # pylint: disable=super-init-not-called
        if transport not in ("pty", "tcp"):
            raise ValueError("transport is pty or tcp")
        self.events = EventLog(event_sink)
        self.meter = meter_class(table, faults, self.events, **settings)
        if transport == "pty":
            self.server = PtyServer(self.meter, pace)
        else:
            self.server = TcpServer(self.meter, port, pace, self.meter.baud)
        self.transport = transport
        self.pace = pace
        self.push_lock = threading.Lock()

    def push(self, data: bytes, parts: int = 1, gap_s: float = 0.0) -> bool:
        """Sends bytes unasked (user-output and PIMA frames), in `parts` writes.
        False when no peer is connected (TCP)."""
        write = self.server._write if self.transport == "pty" else None
        if write is None:
            conn = self.server.conn
            if conn is None:
                return False
            write = conn.sendall
        step = max(1, -(-len(data) // max(1, parts)))
        pacer = Pacer(write, self.pace)
        with self.push_lock:
            for i in range(0, len(data), step):
                if i and gap_s:
                    threading.Event().wait(gap_s)
                pacer.send(data[i:i + step], self.meter.baud)
        self.events.emit("pushed", size=len(data))
        return True
