"""End-to-end suites as tables: each row is (RPC, request, simulator state,
expected reply), run through the real server binary against a device
simulator of ours on a pseudo-terminal or a loopback TCP port.

A family's suite imports this module and writes only data:

    ROWS = [
        Row("reads the clock", "GetDateTime", simple_request,
            expect=Expect(result={"data.date_time.date.day": "05"})),
        Row("silent meter", "GetDateTime", simple_request, sim=SimState(faults=["silence:on=any"]),
            expect=Expect(status=grpc.StatusCode.UNKNOWN, details="Unexpected error in RPC handling")),
    ]

    class Family(TableCase):
        SERVICE = ("selvanto.selvanto_service_pb2_grpc", "SelvantoProtoStub")
        PROTO_DIRS = ["phy", "protocols", "utils", "selvanto"]
        SIM = SimSpec([SIM_DIR + "/dlms_sim.py", "--objects", TABLE])
        ROWS = ROWS

    Family.run_everywhere()   # one test method per row and per transport

A request builder takes (modules, phy) where phy is a filled
tvx.PhyLayerParams for the simulator of the run, and returns the request.

Simulators speak one line protocol: the first stdout line is
"READY pty=PATH" or "READY tcp=HOST:PORT", then "EVENT name k=v ..." lines
(a field without "=" is kept under the key "_"); stdin takes "FAULT spec",
"CLEAR" and "QUIT", and row commands such as "SET ..." answered "OK". A
simulator is a Python script run by /usr/bin/python3 or any other program;
SIM may name one per transport ({"pty": SimSpec(...), "tcp": SimSpec(...)}).
"""
import argparse
import os
import queue
import subprocess
import sys
import tempfile
import threading
import time
import unittest

import grpc

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tvx_client  # noqa: E402

ARGS = None  # --server, --proto-root: set by main()
HERE = os.path.dirname(os.path.abspath(__file__))
SIM_DIR = os.path.join(os.path.dirname(HERE), "sim")
# How long a simulator may take to report what it saw, or to answer a
# command. A simulator's events travel through its stdout and our reader
# thread, so they may come after the server's reply; on a loaded machine that
# can take seconds. Only a failing check waits this long.
EVENT_DEADLINE = 30.0


class SimProcess:
    """One simulator process, started with --pty or --tcp."""

    def __init__(self, command, transport, extra=()):
        self.transport = transport
        interpreter = ["/usr/bin/python3"] if command[0].endswith(".py") else []
        args = interpreter + list(command) + ["--" + transport] + list(extra)
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE, text=True, bufsize=1)
        ready = self.proc.stdout.readline().strip()
        if not ready.startswith("READY "):
            self.proc.kill()
            raise RuntimeError("simulator did not start: %r %s" % (ready, self.proc.stderr.read()))
        kind, _, where = ready[len("READY "):].partition("=")
        self.pty_path = where if kind == "pty" else None
        self.host, self.port = (where.rsplit(":", 1)[0], int(where.rsplit(":", 1)[1])) if kind == "tcp" else (None, 0)
        self.events = []
        self._lines = queue.Queue()
        self._lock = threading.Condition()
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        for line in self.proc.stdout:
            line = line.strip()
            if line.startswith("EVENT "):
                name, *fields = line[len("EVENT "):].split(" ")
                with self._lock:
                    values = dict(f.split("=", 1) for f in fields if "=" in f)
                    plain = [f for f in fields if "=" not in f]
                    if plain:
                        values["_"] = " ".join(plain)
                    self.events.append((name, values))
                    self._lock.notify_all()
            else:
                self._lines.put(line)

    def command(self, text):
        self.proc.stdin.write(text + "\n")
        self.proc.stdin.flush()
        answer = self._lines.get(timeout=EVENT_DEADLINE)
        if answer != "OK":
            raise RuntimeError("simulator refused %r: %s" % (text, answer))

    def mark(self):
        """Position in the event list; events after it belong to the next call."""
        with self._lock:
            return len(self.events)

    def events_since(self, mark):
        with self._lock:
            return list(self.events[mark:])

    def wait_event(self, name, since=0, timeout=EVENT_DEADLINE):
        deadline = time.monotonic() + timeout
        with self._lock:
            while True:
                for event in self.events[since:]:
                    if event[0] == name:
                        return event
                left = deadline - time.monotonic()
                if left <= 0:
                    raise TimeoutError("no %s event" % name)
                self._lock.wait(left)

    def eventually(self, since, check, timeout=EVENT_DEADLINE):
        """Runs check(events since the mark) until it passes; after each
        AssertionError it waits for the next event, and once none comes
        before the deadline the last failure stands. The events of a call
        may still be on their way when the call has ended."""
        deadline = time.monotonic() + timeout
        while True:
            with self._lock:
                seen = len(self.events)
                events = list(self.events[since:])
            try:
                return check(events)
            except (AssertionError, LookupError):  # LookupError: an event not yet in
                with self._lock:
                    while len(self.events) == seen:
                        left = deadline - time.monotonic()
                        if left <= 0:
                            raise
                        self._lock.wait(left)

    def phy(self, modules, send_callbacks=True, timeout_in_seconds=None):
        """tvx.PhyLayerParams that reach this simulator."""
        phy = modules.phy.PhyLayerParams(send_callbacks=send_callbacks)
        if timeout_in_seconds is not None:
            phy.timeout_in_seconds = timeout_in_seconds
        if self.pty_path:
            phy.serial.portname = self.pty_path
        else:
            phy.tcp.ip = self.host
            phy.tcp.portnumber = self.port
        return phy

    def stop(self):
        if self.proc.poll() is None:
            try:
                self.proc.stdin.write("QUIT\n")
                self.proc.stdin.flush()
                self.proc.wait(timeout=5)
            except (BrokenPipeError, subprocess.TimeoutExpired):
                self.proc.kill()
                self.proc.wait()
        self._reader.join(5)  # the process has gone: its output ends
        for stream in (self.proc.stdin, self.proc.stdout, self.proc.stderr):
            try:
                stream.close()
            except OSError:
                pass


class SimSpec:
    """How a suite starts its simulator: script and arguments, and extra
    arguments per transport (for example the link on TCP)."""

    def __init__(self, command, pty_args=(), tcp_args=()):
        self.command, self.pty_args, self.tcp_args = list(command), list(pty_args), list(tcp_args)

    def start(self, transport):
        return SimProcess(self.command, transport, self.pty_args if transport == "pty" else self.tcp_args)


class SimState:
    """What the simulator must do for one row: faults to add before the call
    (removed after it), and commands to run before it (kept)."""

    def __init__(self, faults=(), commands=()):
        self.faults = list(faults)
        self.commands = list(commands)


class Expect:
    """The expected outcome of one call.

    status/details: the gRPC status; frames: True (frame replies come before
    the last reply), False (none), None (not checked); result: field path ->
    value on the last reply that is no frame ("data.header.serial_number", with
    "oneof:resp" for the member name of a one-of); absent: paths that must
    not be set on the last reply; events / no_events: simulator event names
    that must (not) occur during the call; check: a callable(case, replies,
    events) for anything else."""

    def __init__(self, status=grpc.StatusCode.OK, details=None, frames=None, result=None, absent=(),
                 events=(), no_events=(), replies=None, check=None):
        self.status, self.details, self.frames = status, details, frames
        self.result, self.absent = result or {}, list(absent)
        self.events, self.no_events = list(events), list(no_events)
        self.replies, self.check = replies, check


class Row:
    def __init__(self, name, rpc, request, sim=None, expect=None, transports=("pty", "tcp"),
                 send_callbacks=True, timeout_in_seconds=None):
        self.name, self.rpc, self.request = name, rpc, request
        self.sim, self.expect = sim or SimState(), expect or Expect()
        self.transports, self.send_callbacks = transports, send_callbacks
        self.timeout_in_seconds = timeout_in_seconds


def field(message, path):
    """The value at a dotted path; "oneof:NAME" gives the set member of a one-of."""
    value = message
    for part in path.split("."):
        if part.startswith("oneof:"):
            value = value.WhichOneof(part[len("oneof:"):])
        else:
            value = getattr(value, part)
    return value


def has_path(message, path):
    *parents, leaf = path.split(".")
    for part in parents:
        if not message.HasField(part):
            return False
        message = getattr(message, part)
    return message.HasField(leaf)


def is_frame(reply):
    """A streamed frame: the reply's std member carries data_rx or data_tx."""
    return (reply.WhichOneof("resp") == "std"
            and reply.std.WhichOneof("resp") in ("data_rx", "data_tx"))


class Modules:
    """Generated modules by short name: modules.phy, modules.selvanto_utils, ..."""

    def __init__(self, names):
        for short, module in names.items():
            setattr(self, short, tvx_client.load(module))


def fill_date_time_params(params, date=None, time_=None, system_date=False, system_time=None):
    """Fills the date-and-time settings message the families share: `date` is
    (day, month, year), `time_` (hour, minute, second); `system_time` names the
    family's field that asks for the server's time."""
    if date:
        params.date.day, params.date.month, params.date.year = date
    if time_:
        params.time.hour, params.time.minute, params.time.second = time_
    if system_date:
        params.date_to_system_date.SetInParent()
    if system_time:
        getattr(params, system_time).SetInParent()


def schema_files(root, dirs):
    """Every .proto below the given directories, relative to the root."""
    files = []
    for top in dirs:
        for folder, _, names in os.walk(os.path.join(root, top)):
            files += sorted(os.path.relpath(os.path.join(folder, n), root) for n in names if n.endswith(".proto"))
    return files


def call(stub, rpc, request, timeout=30.0):
    """(replies, status code, details) of one server-streaming call."""
    replies = []
    stream = getattr(stub, rpc)(request, timeout=timeout)
    try:
        for reply in stream:
            replies.append(reply)
        return replies, grpc.StatusCode.OK, ""
    except grpc.RpcError as err:
        return replies, err.code(), err.details()


class TableCase(unittest.TestCase):
    """Base of a family's table suite; see the module text."""

    SERVICE = None    # (stub module, stub class)
    PROTO_DIRS = []   # schema directories under the proto root, generated whole
    MODULES = {}      # short name -> generated module
    SIM = None        # SimSpec
    CONFIG_INI = None  # text of the server's config.ini, or None for its default
    ROWS = []
    TRANSPORTS = ("pty", "tcp")

    @classmethod
    def setUpClass(cls):
        stubs = tempfile.mkdtemp(prefix="tvx-stubs-")
        tvx_client.generate_stubs(ARGS.proto_root, schema_files(ARGS.proto_root, cls.PROTO_DIRS), stubs)
        cls.modules = Modules(dict({"phy": "phy.phy_layer_messages_pb2"}, **cls.MODULES))
        cwd = tempfile.mkdtemp(prefix="tvx-e2e-")
        if cls.CONFIG_INI is not None:
            with open(os.path.join(cwd, "config.ini"), "w") as config:
                config.write(cls.CONFIG_INI)
        cls.server = tvx_client.ServerProcess(ARGS.server, ["0"], cwd=cwd)
        port = cls.server.wait_listening()
        assert port, cls.server.stop()
        cls.channel = grpc.insecure_channel("127.0.0.1:%d" % port)
        grpc.channel_ready_future(cls.channel).result(timeout=EVENT_DEADLINE)
        module, stub_class = cls.SERVICE
        cls.stub = getattr(tvx_client.load(module), stub_class)(cls.channel)
        cls.sims = {t: (cls.SIM[t] if isinstance(cls.SIM, dict) else cls.SIM).start(t) for t in cls.TRANSPORTS}

    @classmethod
    def tearDownClass(cls):
        for sim in cls.sims.values():
            sim.stop()
        cls.channel.close()
        cls.server.stop()

    def run_row(self, row, transport):
        sim = self.sims[transport]
        phy = sim.phy(self.modules, row.send_callbacks, row.timeout_in_seconds)
        request = row.request(self.modules, phy)
        for text in row.sim.commands:
            sim.command(text)
        for spec in row.sim.faults:
            sim.command("FAULT " + spec)
        mark = sim.mark()
        try:
            replies, code, details = call(self.stub, row.rpc, request)
        finally:
            if row.sim.faults:
                sim.command("CLEAR")
        self.check_replies(row.expect, replies, code, details, sim.events_since(mark))
        events = sim.eventually(mark, lambda seen: self.check_events(row.expect, replies, seen) or seen)
        return replies, events

    def check_replies(self, expect, replies, code, details, events):
        seen = " ".join(name for name, _ in events if name not in ("frame_rx", "frame_tx"))
        self.assertEqual(code, expect.status, "%s; simulator: %s" % (details, seen))
        if expect.details is not None:
            self.assertEqual(details, expect.details)
        frames = [r for r in replies if is_frame(r)]
        if expect.frames is True:
            self.assertTrue(frames, "frames were asked for")
            if code == grpc.StatusCode.OK:
                self.assertFalse(is_frame(replies[-1]), "the result comes last")
                self.assertEqual(len(frames), len(replies) - 1, "one result, after the frames")
        elif expect.frames is False:
            self.assertEqual(frames, [], "no frames were asked for")
        if expect.replies is not None:
            self.assertEqual(len(replies) - len(frames), expect.replies)
        if expect.result or expect.absent:
            self.assertTrue(replies, "a reply was expected")
            # The last reply that is no frame: a family may stream the
            # frames of its closing exchange after the result.
            results = [r for r in replies if not is_frame(r)]
            last = results[-1] if results else replies[-1]
            for path, value in expect.result.items():
                self.assertEqual(field(last, path), value, path)
            for path in expect.absent:
                self.assertFalse(has_path(last, path), path)

    def check_events(self, expect, replies, events):
        """What the simulator saw: run again as its events come in."""
        names = [e[0] for e in events]
        for name in expect.events:
            self.assertIn(name, names)
        for name in expect.no_events:
            self.assertNotIn(name, names)
        if expect.check:
            expect.check(self, replies, events)

    @classmethod
    def run_everywhere(cls):
        """One test method per row and transport: test_<transport>_<row>."""
        for index, row in enumerate(cls.ROWS):
            for transport in row.transports:
                if transport not in cls.TRANSPORTS:
                    continue
                name = "test_%s_%02d_%s" % (transport, index, "".join(
                    c if c.isalnum() else "_" for c in row.name.lower()).strip("_"))
                setattr(cls, name, lambda self, r=row, t=transport: self.run_row(r, t) and None)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--server", required=True)
    parser.add_argument("--proto-root", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
