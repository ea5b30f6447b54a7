"""One simulated serial device served on a pseudo-terminal or a loopback TCP port,
with the Python API of the DLMS simulator (ready line, faults, start and stop).

    with Simulator(JvdDevice(), "tcp") as sim:
        connect to sim.port ... ; sim.events.wait_for("request")
"""
from dlmssim.simulator import Simulator as DlmsSimulator
from dlmssim.transport import PtyServer, TcpServer


class Simulator(DlmsSimulator):
    # The device stands where the DLMS simulator keeps its meter (it has the
    # same `lock`, `faults` and `events`); the base's meter set-up is not run.
    def __init__(self, device, transport: str = "pty", port: int = 0, pace: bool = False):
        if transport not in ("pty", "tcp"):
            raise ValueError("transport is pty or tcp")
        self.meter, self.events, self.transport = device, device.events, transport
        if transport == "pty":
            self.server = PtyServer(device, pace)
        else:
            self.server = TcpServer(device, port, pace, device.baud)

    @property
    def device(self):
        return self.meter
