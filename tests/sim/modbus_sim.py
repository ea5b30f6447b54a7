#!/usr/bin/python3
"""Modbus device simulator for tests: RTU and TCP framing on one TCP
connection (as the gateway takes them), RTU on a pseudo-terminal, and the
bulk water meter's own write function 0x0A.

    /usr/bin/python3 tests/sim/modbus_sim.py --tcp [--port N] | --pty
        [--unit N] [--table t.json] [--set KIND:ADDRESS=HEX ...] [--fault SPEC ...]
        [--baud N] [--turnaround-ms N] [--quiet]

KIND is coil, input (discrete inputs), holding or inreg; HEX is packed as on
the wire (bits: ADDRESS in bit 0 of the first byte; registers: big-endian
words). A table file is {"unit": 1, "tables": {"holding": {"17": "0001E240"}}}.

Prints "READY tcp=127.0.0.1:PORT" or "READY pty=/dev/pts/N", then, unless
--quiet, "EVENT name key=value ..." lines (request, write, fault,
other_unit, dropped). Stdin lines: "FAULT spec", "CLEAR", "SET spec",
"GET KIND:ADDRESS:COUNT" (answered "VALUE HEX"), "QUIT". The simulator ends
on QUIT, at the end of its input (its parent went away) and on SIGTERM.
"""
import argparse
import json
import os
import signal
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from modbussim.device import KINDS, Device  # noqa: E402
from modbussim.faults import __doc__ as FAULT_HELP  # noqa: E402
from modbussim.link import Link, parse_faults  # noqa: E402
from modbussim.server import Pacer, PtyServer, TcpServer  # noqa: E402

PRINT_LOCK = threading.Lock()


def say(line: str):
    with PRINT_LOCK:
        sys.stdout.write(line + "\n")
        sys.stdout.flush()


def parse_spec(text: str):
    where, sep, data = text.partition("=")
    kind, _, address = where.partition(":")
    if not sep or kind not in KINDS:
        raise ValueError("a value is KIND:ADDRESS=HEX with KIND one of %s" % ", ".join(KINDS))
    return kind, int(address, 0), bytes.fromhex(data)


def arguments(argv):
    p = argparse.ArgumentParser(description=__doc__, epilog=FAULT_HELP,
                                formatter_class=argparse.RawDescriptionHelpFormatter)
    where = p.add_mutually_exclusive_group(required=True)
    where.add_argument("--pty", action="store_true")
    where.add_argument("--tcp", action="store_true")
    p.add_argument("--port", type=int, default=0)
    p.add_argument("--unit", type=int, default=1)
    p.add_argument("--table")
    p.add_argument("--set", action="append", default=[])
    p.add_argument("--fault", action="append", default=[])
    p.add_argument("--baud", type=int, default=0, help="pace replies at this rate (10 bits a byte)")
    p.add_argument("--turnaround-ms", type=int, default=20, help="pause before an RTU reply on a pty")
    p.add_argument("--quiet", action="store_true")
    return p.parse_args(argv)


def run_commands(device, faults, lock, server):
    for line in sys.stdin:
        command, _, rest = line.strip().partition(" ")
        try:
            if command == "QUIT":
                break
            if command == "FAULT":
                with lock:
                    faults.extend(parse_faults([rest]))
                say("OK")
            elif command == "CLEAR":
                with lock:
                    faults.clear()
                say("OK")
            elif command == "SET":
                device.set(*parse_spec(rest))
                say("OK")
            elif command == "GET":
                kind, address, count = rest.split(":")
                say("VALUE " + device.get(kind, int(address, 0), int(count, 0)).hex().upper())
        except (ValueError, KeyError) as e:
            say("ERROR %s" % e)
    server.stop()


def main(argv=None):
    args = arguments(argv)
    events = (lambda name, fields: None) if args.quiet else (
        lambda name, fields: say("EVENT %s%s" % (name, "".join(" %s=%s" % kv for kv in fields.items()))))
    device = Device(args.unit, events)
    if args.table:
        with open(args.table) as f:
            table = json.load(f)
        device.unit = table.get("unit", device.unit)
        for kind, values in table.get("tables", {}).items():
            for address, data in values.items():
                device.set(kind, int(address, 0), bytes.fromhex(data))
    for spec in args.set:
        device.set(*parse_spec(spec))
    faults = parse_faults(args.fault)
    lock = threading.Lock()

    def make_link(tcp_allowed):
        return Link(device, faults, events, tcp_allowed, lock)

    pacer = Pacer(args.baud)
    if args.tcp:
        server = TcpServer(make_link, pacer, args.port)
    else:
        server = PtyServer(make_link, pacer, args.turnaround_ms / 1000.0)
    signal.signal(signal.SIGTERM, lambda *_: server.stop())
    say("READY " + server.where)
    threading.Thread(target=run_commands, args=(device, faults, lock, server), daemon=True).start()
    server.serve()


if __name__ == "__main__":
    main()
