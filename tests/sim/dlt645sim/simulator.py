"""Python API: one simulated DL/T 645 meter served on a pty or a loopback TCP port."""
from dlmssim.meter import EventLog
from dlmssim.simulator import Simulator as DlmsSimulator
from dlmssim.transport import PtyServer, TcpServer

from .meter import Dlt645Meter


class Simulator(DlmsSimulator):
    """The line, events and faults as for the DLMS meter, with a DL/T 645 meter behind."""

    def __init__(self, table=None, transport: str = "pty", port: int = 0, pace: bool = False, faults=(),
                 event_sink=None):  # pylint: disable=super-init-not-called
        if transport not in ("pty", "tcp"):
            raise ValueError("transport is pty or tcp")
        self.events = EventLog(event_sink)
        self.meter = Dlt645Meter(table, faults, self.events)
        if transport == "pty":
            self.server = PtyServer(self.meter, pace)
        else:
            self.server = TcpServer(self.meter, port, pace, self.meter.baud)
        self.transport = transport
