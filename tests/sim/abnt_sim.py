#!/usr/bin/python3
"""ABNT NBR 14522 meter simulator for tests.

    /usr/bin/python3 tests/sim/abnt_sim.py --pty|--tcp [--port N] [--table answers.json]
        [--fault SPEC ...] [--pace] [--set key=value ...] [--quiet]

Prints one line "READY pty=/dev/pts/N" or "READY tcp=127.0.0.1:PORT", then one
"EVENT name key=value ..." line per meter event. Lines on standard input:
"FAULT spec" adds a fault, "CLEAR" removes them, "QUIT" ends. Frames sent
unasked, each in `parts` writes `gap_ms` apart (default one write):
  PUSH hex [parts [gap_ms]]                 the bytes as given
  PIMA ident data [parts [gap_ms]]          a normal PIMA frame (5 identification bytes, data)
  PIMAX ident extra data [parts [gap_ms]]   a crypted PIMA frame (4 extra clear bytes)
  UO size payload [parts [gap_ms]]          a user-output frame of 8, 9, 53 or 56 bytes
"ANSWER key json" replaces one entry of the answer table. The simulator
also ends on SIGTERM/SIGINT and when its parent process goes away.
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from abntsim import frames  # noqa: E402
from abntsim.faults import __doc__ as FAULT_HELP  # noqa: E402
from abntsim.meter import __doc__ as TABLE_HELP  # noqa: E402
from abntsim.simulator import Simulator  # noqa: E402
from dlms_sim import parse_setting, print_event, read_commands, serve  # noqa: E402


def arguments(argv):
    p = argparse.ArgumentParser(description=__doc__, epilog=TABLE_HELP + "\n" + FAULT_HELP,
                                formatter_class=argparse.RawDescriptionHelpFormatter)
    where = p.add_mutually_exclusive_group(required=True)
    where.add_argument("--pty", action="store_true", help="serve on a new pseudo-terminal")
    where.add_argument("--tcp", action="store_true", help="serve on 127.0.0.1")
    p.add_argument("--port", type=int, default=0, help="TCP port (0: any free port)")
    p.add_argument("--table", help="JSON answer table (meter settings under \"meter\")")
    p.add_argument("--fault", action="append", default=[], help="fault spec, repeatable")
    p.add_argument("--pace", action="store_true", help="send bytes at the line's baud rate")
    p.add_argument("--set", action="append", default=[], type=parse_setting, help="meter setting key=value")
    p.add_argument("--quiet", action="store_true", help="no EVENT lines")
    return p.parse_args(argv)


# Stdin commands that send a frame unasked: builder and its number of fields.
PUSHED = {
    "PUSH": (bytes.fromhex, 1),
    "PIMA": (lambda ident, data: frames.pima_frame(bytes.fromhex(ident), bytes.fromhex(data)), 2),
    "PIMAX": (lambda ident, extra, data: frames.pima_crypted_frame(bytes.fromhex(ident), bytes.fromhex(extra),
                                                                   bytes.fromhex(data)), 3),
    "UO": (lambda size, payload: frames.user_output_frame(int(size), bytes.fromhex(payload)), 2),
}


def push_command(name):
    """Handler of one PUSHED command: builds the frame and sends it in its parts."""
    build, fields = PUSHED[name]

    def handle(sim, rest):
        words = rest.split()
        data = build(*words[:fields])
        parts = int(words[fields]) if len(words) > fields else 1
        gap_s = int(words[fields + 1]) / 1000.0 if len(words) > fields + 1 else 0.0
        return "OK" if sim.push(data, parts, gap_s) else "ERROR no peer"
    return handle


def set_answer(sim, rest):
    key, _, spec = rest.strip().partition(" ")
    sim.meter.set_answer(key, json.loads(spec))
    return "OK"


def abnt_commands(sim, done, extra=None):
    handlers = {name: push_command(name) for name in PUSHED}
    handlers["ANSWER"] = set_answer
    handlers.update(extra or {})
    read_commands(sim, done, handlers)


def main(argv=None, meter_class=None, commands=None) -> int:
    """`meter_class`: a meter of a family built on the ABNT meter;
    `commands`: its own stdin commands (name -> handler(sim, rest))."""
    args = arguments(argv)
    family = {} if meter_class is None else {"meter_class": meter_class}
    try:
        sim = Simulator(args.table, "pty" if args.pty else "tcp", args.port, args.pace, args.fault,
                        None if args.quiet else print_event, **family, **dict(args.set))
    except (ValueError, OSError, KeyError) as err:
        sys.stderr.write("abnt_sim: %s\n" % err)
        return 2
    return serve(sim, lambda running, done: abnt_commands(running, done, commands))


if __name__ == "__main__":
    sys.exit(main())
