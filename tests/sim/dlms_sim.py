#!/usr/bin/python3
"""DLMS/COSEM meter simulator for tests.

    /usr/bin/python3 tests/sim/dlms_sim.py --pty|--tcp [--port N] [--link hdlc|wrapper]
        [--objects table.json] [--fault SPEC ...] [--pace] [--mode-e] [--gateway ADDR]
        [--set key=value ...]

Prints one line "READY pty=/dev/pts/N" or "READY tcp=127.0.0.1:PORT", then one
"EVENT name key=value ..." line per meter event.  Lines on standard input:
"FAULT spec" adds a fault, "CLEAR" removes them, "REFUSE get|set|action LN
INDEX RESULT" makes the object answer that request with the result code
(RESULT "none" answers normally again), "VALUE LN INDEX JSON" stores a value
in an attribute (as the object table writes it, e.g. {"bool": false}),
"QUIT" ends.  The simulator
also ends on SIGTERM/SIGINT and when its parent process goes away.
"""
import argparse
import json
import os
import signal
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from dlmssim.faults import __doc__ as FAULT_HELP  # noqa: E402
from dlmssim.simulator import Simulator  # noqa: E402

PRINT_LOCK = threading.Lock()


def say(line: str):
    with PRINT_LOCK:
        sys.stdout.write(line + "\n")
        sys.stdout.flush()


def print_event(name: str, fields: dict):
    say("EVENT %s%s" % (name, "".join(" %s=%s" % (k, v) for k, v in fields.items())))


def parse_setting(text: str):
    key, sep, value = text.partition("=")
    if not sep:
        raise argparse.ArgumentTypeError("--set wants key=value")
    try:
        return key, json.loads(value)
    except ValueError:
        return key, value


def arguments(argv):
    p = argparse.ArgumentParser(description=__doc__, epilog=FAULT_HELP,
                                formatter_class=argparse.RawDescriptionHelpFormatter)
    where = p.add_mutually_exclusive_group(required=True)
    where.add_argument("--pty", action="store_true", help="serve on a new pseudo-terminal")
    where.add_argument("--tcp", action="store_true", help="serve on 127.0.0.1")
    p.add_argument("--port", type=int, default=0, help="TCP port (0: any free port)")
    p.add_argument("--link", choices=("hdlc", "wrapper"), help="default: hdlc on a pty, wrapper on TCP")
    p.add_argument("--objects", help="JSON object table (meter settings under \"meter\")")
    p.add_argument("--fault", action="append", default=[], help="fault spec, repeatable")
    p.add_argument("--pace", action="store_true", help="send bytes at the line's baud rate")
    p.add_argument("--mode-e", action="store_true", help="IEC 62056-21 sign-on before HDLC")
    p.add_argument("--gateway", help="answer only APDUs with this gateway address")
    p.add_argument("--set", action="append", default=[], type=parse_setting, help="meter setting key=value")
    p.add_argument("--quiet", action="store_true", help="no EVENT lines")
    return p.parse_args(argv)


def main(argv=None) -> int:
    args = arguments(argv)
    settings = dict(args.set)
    if args.mode_e:
        settings["mode_e"] = True
    if args.gateway:
        settings["gateway_address"] = args.gateway
    try:
        sim = Simulator(args.objects, "pty" if args.pty else "tcp", args.link, args.port, args.pace, args.fault,
                        None if args.quiet else print_event, **settings)
    except (ValueError, OSError, KeyError) as err:
        sys.stderr.write("dlms_sim: %s\n" % err)
        return 2
    return serve(sim, lambda s, done: read_commands(s, done, {"REFUSE": refuse, "VALUE": store_value}))


def refuse(sim, rest: str) -> str:
    """REFUSE service ln index result|none."""
    service, ln, index, result = rest.split()
    sim.refuse(service, ln, int(index), None if result == "none" else int(result))
    return "OK"


def store_value(sim, rest: str) -> str:
    """VALUE ln index json."""
    ln, index, value = rest.split(None, 2)
    sim.store_value(ln, int(index), json.loads(value))
    return "OK"


def serve(sim, commands) -> int:
    """Runs the simulator until QUIT, a signal or the parent's end; `commands` reads stdin."""
    done = threading.Event()
    # A signal handler runs between two steps of the main thread, which may
    # hold the event's lock inside done.wait(): setting the event there would
    # wait for that lock for ever. The handler only marks the signal.
    signalled = []
    signal.signal(signal.SIGTERM, lambda *_: signalled.append(True))
    signal.signal(signal.SIGINT, lambda *_: signalled.append(True))
    sim.start()
    say(sim.ready_line)
    threading.Thread(target=commands, args=(sim, done), daemon=True).start()
    parent = os.getppid()
    while not signalled and not done.wait(0.2):
        if os.getppid() != parent:
            break
    sim.stop()
    return 0


def read_commands(sim, done, more=None):
    """FAULT, CLEAR and QUIT; `more` maps further commands to a handler of
    (sim, rest of the line) that returns the line to answer."""
    for line in sys.stdin:
        command, _, rest = line.strip().partition(" ")
        try:
            if command == "FAULT":
                sim.add_fault(rest.strip())
                say("OK")
            elif command == "CLEAR":
                sim.clear_faults()
                say("OK")
            elif command == "QUIT":
                done.set()
                return
            elif more and command in more:
                say(more[command](sim, rest))
            elif command:
                say("ERROR unknown command")
        except (ValueError, IndexError, TypeError) as err:
            say("ERROR %s" % err)


if __name__ == "__main__":
    sys.exit(main())
