#!/usr/bin/python3
"""DL/T 645-2007 meter simulator for tests.

    /usr/bin/python3 tests/sim/dlt645_sim.py --pty|--tcp [--port N] [--table meter.json]
        [--fault KIND ...] [--pace] [--quiet]

Prints one line "READY pty=/dev/pts/N" or "READY tcp=127.0.0.1:PORT", then one
"EVENT name key=value ..." line per meter event. Lines on standard input:
"FAULT kind" adds a fault, "CLEAR" removes them, "QUIT" ends. The simulator
also ends on SIGTERM/SIGINT and when its parent process goes away.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from dlms_sim import print_event, read_commands, serve  # noqa: E402
from dlt645sim.meter import __doc__ as METER_HELP  # noqa: E402
from dlt645sim.simulator import Simulator  # noqa: E402


def arguments(argv):
    p = argparse.ArgumentParser(description=__doc__, epilog=METER_HELP,
                                formatter_class=argparse.RawDescriptionHelpFormatter)
    where = p.add_mutually_exclusive_group(required=True)
    where.add_argument("--pty", action="store_true", help="serve on a new pseudo-terminal")
    where.add_argument("--tcp", action="store_true", help="serve on 127.0.0.1")
    p.add_argument("--port", type=int, default=0, help="TCP port (0: any free port)")
    p.add_argument("--table", help="JSON meter table")
    p.add_argument("--fault", action="append", default=[], help="fault kind, repeatable")
    p.add_argument("--pace", action="store_true", help="send bytes at the line's baud rate")
    p.add_argument("--quiet", action="store_true", help="no EVENT lines")
    return p.parse_args(argv)


def main(argv=None) -> int:
    args = arguments(argv)
    try:
        sim = Simulator(args.table, "pty" if args.pty else "tcp", args.port, args.pace, args.fault,
                        None if args.quiet else print_event)
    except (ValueError, OSError, KeyError) as err:
        sys.stderr.write("dlt645_sim: %s\n" % err)
        return 2
    return serve(sim, read_commands)


if __name__ == "__main__":
    sys.exit(main())
