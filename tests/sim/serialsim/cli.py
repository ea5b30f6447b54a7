"""Command line of the serial device simulators; the output lines, stdin commands
and serving loop are those of the DLMS simulator (dlms_sim.py).

    /usr/bin/python3 tests/sim/<device>_sim.py --pty|--tcp [--port N] [--config device.json]
        [--set key=value ...] [--fault SPEC ...] [--pace] [--quiet]

Prints "READY pty=/dev/pts/N" or "READY tcp=127.0.0.1:PORT", then one
"EVENT name key=value ..." line per device event.  Lines on standard input:
"FAULT spec" adds a fault, "CLEAR" removes them, "SET key=value" changes a
setting of a device that offers `set`, "QUIT" ends.  It also ends on
SIGTERM/SIGINT and when its parent process goes away.
"""
import argparse
import json
import os
import sys

from dlms_sim import parse_setting, print_event, read_commands, serve
from dlmssim.meter import EventLog

from .faults import __doc__ as FAULT_HELP
from .serving import Simulator


def arguments(argv, description):
    p = argparse.ArgumentParser(description=description, epilog=FAULT_HELP,
                                formatter_class=argparse.RawDescriptionHelpFormatter)
    where = p.add_mutually_exclusive_group(required=True)
    where.add_argument("--pty", action="store_true", help="serve on a new pseudo-terminal")
    where.add_argument("--tcp", action="store_true", help="serve on 127.0.0.1")
    p.add_argument("--port", type=int, default=0, help="TCP port (0: any free port)")
    p.add_argument("--config", help="JSON file of the device's settings and tables")
    p.add_argument("--set", action="append", default=[], type=parse_setting, help="device setting key=value")
    p.add_argument("--fault", action="append", default=[], help="fault spec, repeatable")
    p.add_argument("--pace", action="store_true", help="send bytes at the line's baud rate")
    p.add_argument("--quiet", action="store_true", help="no EVENT lines")
    return p.parse_args(argv)


def main(make_device, description, argv=None) -> int:
    """`make_device(config, faults, events)` builds the device."""
    args = arguments(argv, description)
    config = {}
    if args.config:
        with open(args.config, encoding="utf-8") as f:
            config = json.load(f)
    config.update(dict(args.set))
    events = EventLog(None if args.quiet else print_event)
    try:
        sim = Simulator(make_device(config, args.fault, events), "pty" if args.pty else "tcp", args.port, args.pace)
    except (ValueError, OSError, KeyError) as err:
        sys.stderr.write("%s: %s\n" % (os.path.basename(sys.argv[0]), err))
        return 2
    return serve(sim, lambda s, done: read_commands(s, done, {"SET": set_setting}))


def set_setting(sim, rest: str) -> str:
    key, _, value = rest.strip().partition("=")
    setter = getattr(sim.device, "set", None)
    if setter is None:
        return "ERROR this device has no settings to change"
    with sim.device.lock:
        setter(key.strip(), value.strip())
    return "OK"
