#!/usr/bin/python3
"""DR display unit recorder for tests: takes the radio module's channel frame
and the DL/T 645-shaped command frame on a pseudo-terminal, answers nothing.

    /usr/bin/python3 tests/sim/drradio_sim.py --pty [--key HEX --current-meter HEX] [--quiet]

Prints "READY pty=/dev/pts/N", then one "EVENT name key=value ..." line per
frame heard ("line baud=N" when the client sets the line). Lines on standard
input: "SET key=HEX meter=HEX" (the unit's repairing key and the meter it is
paired with), "QUIT".
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from dlms_sim import print_event, read_commands, serve  # noqa: E402
from dlmssim.meter import EventLog  # noqa: E402
from dlmssim.transport import PtyServer  # noqa: E402
from drradiosim.recorder import __doc__ as RECORDER_HELP, DrRecorder  # noqa: E402


class Simulator:
    def __init__(self, key, current_meter, event_sink):
        self.events = EventLog(event_sink)
        self.meter = DrRecorder(self.events, key, current_meter)
        self.server = PtyServer(self.meter, False)

    @property
    def ready_line(self):
        return "READY pty=%s" % self.server.path

    def start(self):
        self.server.start()

    def stop(self):
        self.server.stop()

    def add_fault(self, spec):
        raise ValueError("the recorder has no faults")

    def clear_faults(self):
        pass


def set_pairing(sim, rest):
    values = dict(part.split("=", 1) for part in rest.split())
    sim.meter.set_pairing(values.get("key", ""), values.get("meter", ""))
    return "OK"


def main(argv=None) -> int:
    p = argparse.ArgumentParser(description=__doc__, epilog=RECORDER_HELP,
                                formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--pty", action="store_true", required=True, help="serve on a new pseudo-terminal")
    p.add_argument("--key", default="", help="the unit's repairing key, hex")
    p.add_argument("--current-meter", default="", help="the meter the unit is paired with, hex")
    p.add_argument("--quiet", action="store_true", help="no EVENT lines")
    args = p.parse_args(argv)
    sim = Simulator(args.key, args.current_meter, None if args.quiet else print_event)
    return serve(sim, lambda s, done: read_commands(s, done, {"SET": set_pairing}))


if __name__ == "__main__":
    sys.exit(main())
