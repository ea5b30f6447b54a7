"""The server binary seen from outside: command line, start-up lines, the
utility services and the health check, called with Python's gRPC stack."""
import argparse
import os
import resource
import signal
import socket
import subprocess
import sys
import tempfile
import unittest

import grpc

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tvx_client  # noqa: E402

ARGS = None

# Every service of the fixed registration order, with one method to probe
# (path, streaming reply?).  BUILT grows as families land.
SERVICES = {
    "tvx.AppInfo": ("/tvx.AppInfo/GetAppName", True),
    "tvx.SerialPort": ("/tvx.SerialPort/ListSerialPorts", False),
    "tvx.abnt.AbntCommand": ("/tvx.abnt.AbntCommand/AbntClientCommand", True),
    "tvx.dlt645.Dlt645Command": ("/tvx.dlt645.Dlt645Command/Dlt645ClientCommand", True),
    "tvx.dlms.DlmsCommands": ("/tvx.dlms.DlmsCommands/DlmsClientConnect", True),
}
BUILT = {"tvx.AppInfo", "tvx.SerialPort", "tvx.abnt.AbntCommand", "tvx.dlt645.Dlt645Command", "tvx.dlms.DlmsCommands"}
# Registered services whose calls reach a device: an empty request names no
# transport and is refused, but never as UNIMPLEMENTED.
DEVICE_SERVICES = {
    "tvx.selvanto.SelvantoProto": "/tvx.selvanto.SelvantoProto/GetDateTime",
}
NOT_YET_BUILT_PROBES = {
    "tvx.TolmNG": "/tvx.TolmNG/GetClock",
}


def run_binary(args, cwd):
    return subprocess.run([ARGS.server] + args, cwd=cwd, capture_output=True, timeout=30)


class CommandLine(unittest.TestCase):
    def assert_usage(self, args):
        cwd = tempfile.mkdtemp(prefix="tvx-cli-")
        result = run_binary(args, cwd)
        self.assertEqual(result.returncode, 255)
        out = result.stdout.decode()
        self.assertTrue(out.startswith("SYNOPSIS\n"), out)
        self.assertIn(f"{ARGS.server} <server port>", out)
        self.assertNotIn("OPTIONS", out)
        self.assertEqual(os.listdir(cwd), [], "nothing may be created before parsing")

    def test_no_value_prints_usage(self):
        self.assert_usage([])

    def test_two_values_print_usage(self):
        self.assert_usage(["50051", "50052"])

    def test_port_that_is_not_a_number_prints_usage(self):
        for text in ("letters", "50051abc"):
            with self.subTest(port=text):
                self.assert_usage([text])

    def test_port_out_of_range_is_refused(self):
        cwd = tempfile.mkdtemp(prefix="tvx-cli-")
        result = run_binary(["70000"], cwd)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn(b"70000", result.stderr)
        self.assertNotIn(b"Server listening", result.stdout)

    def test_port_in_use_is_refused(self):
        holder = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        holder.bind(("0.0.0.0", 0))
        holder.listen(1)
        port = holder.getsockname()[1]
        try:
            server = tvx_client.ServerProcess(ARGS.server, [str(port)])
            self.assertIsNone(server.wait_listening())
            code, err = server.stop()
            self.assertNotEqual(code, 0)
            self.assertNotIn(b"Server listening", server.stdout)
            self.assertIn(str(port).encode(), err)
        finally:
            holder.close()


class RunningServer(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        stubs = tempfile.mkdtemp(prefix="tvx-stubs-")
        tvx_client.generate_stubs(ARGS.proto_root, [
            "utils/commons.proto", "utils/app_info.proto",
            "utils/serial_port_transceiver.proto", "utils/serial_port.proto"], stubs)
        cls.server = tvx_client.ServerProcess(ARGS.server, ["0"])
        port = cls.server.wait_listening()
        assert port, cls.server.stop()
        cls.channel = grpc.insecure_channel(f"127.0.0.1:{port}")
        grpc.channel_ready_future(cls.channel).result(timeout=10)

    @classmethod
    def tearDownClass(cls):
        cls.channel.close()
        cls.server.stop()

    def test_start_up_lines(self):
        out = self.server.stdout.decode()
        self.assertTrue(out.startswith("\n"))
        self.assertIn("\n\ntarvexSDK 2.4.2\n", out)
        self.assertIn(f"Server listening on port {self.server.port}\n", out)
        self.assertNotEqual(self.server.port, 0)

    def test_app_info_streams_one_reply_each(self):
        pb = tvx_client.load("utils.app_info_pb2")
        stub = tvx_client.load("utils.app_info_pb2_grpc").AppInfoStub(self.channel)
        names = [r.app_name for r in stub.GetAppName(pb.GetAppNameRequest(), timeout=10)]
        versions = [r.app_version for r in stub.GetAppVersion(pb.GetAppVersionRequest(), timeout=10)]
        self.assertEqual(names, ["tarvexSDK"])
        self.assertEqual(versions, ["2.4.2"])

    def test_serial_port_lists_agree(self):
        pb = tvx_client.load("utils.serial_port_pb2")
        tpb = tvx_client.load("utils.serial_port_transceiver_pb2")
        commons = tvx_client.load("utils.commons_pb2")
        stub = tvx_client.load("utils.serial_port_pb2_grpc").SerialPortStub(self.channel)
        full = stub.ListSerialPorts(pb.ListSerialPortsRequest(), timeout=10)
        only = stub.ListOnlySerialPorts(pb.ListSerialPortsRequest(), timeout=10)
        trans = stub.ListTranceiverPorts(tpb.ListTranceiverPortsRequest(), timeout=10)
        self.assertEqual(list(full.ports), list(only.ports))
        self.assertEqual([p.ports for p in full.ports_complete_info], list(full.ports))
        self.assertTrue(trans.HasField("status_status_ports_transceiver"))
        found = commons.TRANSCEIVER_FOUND_SERIAL_PORT
        expected = found if len(trans.ports_transceiver_info) else commons.TRANSCEIVER_NOT_FOUND_SERIAL_PORT
        self.assertEqual(trans.status_status_ports_transceiver, expected)
        for port in trans.ports_transceiver_info:
            self.assertIn("Prolific", port.description)

    def test_health_check_serves(self):
        pb = tvx_client.load("health_check_pb2")
        stub = tvx_client.load("health_check_pb2_grpc").HealthStub(self.channel)
        reply = stub.Check(pb.HealthCheckRequest(service=""), timeout=10)
        self.assertEqual(reply.status, pb.HealthCheckResponse.SERVING)

    def probe(self, path, streaming):
        identity = lambda b: b  # noqa: E731  raw bytes: an empty request message
        if streaming:
            call = self.channel.unary_stream(path, request_serializer=identity,
                                             response_deserializer=identity)
            return list(call(b"", timeout=10))
        call = self.channel.unary_unary(path, request_serializer=identity,
                                        response_deserializer=identity)
        return call(b"", timeout=10)

    def test_built_services_answer_under_their_names(self):
        for name in BUILT:
            path, streaming = SERVICES[name]
            with self.subTest(service=name):
                self.probe(path, streaming)  # raises on UNIMPLEMENTED

    def test_device_services_are_registered(self):
        for name, path in DEVICE_SERVICES.items():
            with self.subTest(service=name):
                with self.assertRaises(grpc.RpcError) as caught:
                    self.probe(path, True)
                self.assertEqual(caught.exception.code(), grpc.StatusCode.UNKNOWN)

    def test_services_not_built_are_absent(self):
        for name, path in NOT_YET_BUILT_PROBES.items():
            if name in BUILT:
                continue
            with self.subTest(service=name):
                with self.assertRaises(grpc.RpcError) as caught:
                    self.probe(path, False)
                self.assertEqual(caught.exception.code(), grpc.StatusCode.UNIMPLEMENTED)


class FakeSysfs:
    """A sysfs tty class directory and the device tree behind it, laid out as
    the kernel lays them out: class/tty/<name> links to <device>/tty/<name>,
    whose "device" link names the hardware."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="tvx-sysfs-")
        self.class_tty = os.path.join(self.root, "class", "tty")
        os.makedirs(self.class_tty)

    def device(self, relative, **attributes):
        path = os.path.join(self.root, "devices", relative)
        os.makedirs(path, exist_ok=True)
        for name, value in attributes.items():
            with open(os.path.join(path, name), "w") as f:
                f.write(value + "\n")
        return path

    def driver(self, device, name):
        target = os.path.join(self.root, "bus", "drivers", name)
        os.makedirs(target, exist_ok=True)
        os.symlink(target, os.path.join(device, "driver"))

    def tty(self, name, parent, with_device=True):
        path = os.path.join(parent, "tty", name)
        os.makedirs(path)
        if with_device:
            os.symlink(os.path.relpath(parent, path), os.path.join(path, "device"))
        os.symlink(path, os.path.join(self.class_tty, name))


def user_namespaces_work():
    return subprocess.run(["unshare", "-rm", "true"], capture_output=True).returncode == 0


def server_seeing(class_tty):
    """The server in a mount namespace of its own, where the given directory
    stands at /sys/class/tty: the server reads the machine's path, unchanged."""
    script = 'mount --bind "$0" /sys/class/tty && exec "$1" 0'
    return tvx_client.ServerProcess("unshare", ["-rm", "sh", "-c", script, class_tty, ARGS.server])


class SerialPortsOfAMachine(unittest.TestCase):
    """The serial-port services over known hardware: a USB adapter of the
    transceiver's maker, a modem, a built-in UART and terminals that are no
    serial ports; and over a machine with none."""

    @classmethod
    def setUpClass(cls):
        if not user_namespaces_work():
            raise unittest.SkipTest("this machine refuses user namespaces (unshare -rm)")
        stubs = tempfile.mkdtemp(prefix="tvx-stubs-")
        tvx_client.generate_stubs(ARGS.proto_root, [
            "utils/commons.proto", "utils/serial_port_transceiver.proto", "utils/serial_port.proto"], stubs)
        cls.pb = tvx_client.load("utils.serial_port_pb2")
        cls.tpb = tvx_client.load("utils.serial_port_transceiver_pb2")
        cls.commons = tvx_client.load("utils.commons_pb2")

    def lists(self, sysfs):
        server = server_seeing(sysfs.class_tty)
        try:
            port = server.wait_listening()
            self.assertTrue(port)
            with grpc.insecure_channel(f"127.0.0.1:{port}") as channel:
                stub = tvx_client.load("utils.serial_port_pb2_grpc").SerialPortStub(channel)
                full = stub.ListSerialPorts(self.pb.ListSerialPortsRequest(), timeout=10)
                only = stub.ListOnlySerialPorts(self.pb.ListSerialPortsRequest(), timeout=10)
                trans = stub.ListTranceiverPorts(self.tpb.ListTranceiverPortsRequest(), timeout=10)
        finally:
            code, _ = server.stop()
        self.assertEqual(code, 0)
        return full, only, trans

    def test_ports_of_known_hardware(self):
        sys_ = FakeSysfs()
        usb = "pci0000:00/0000:00:14.0/usb1/1-2"
        sys_.device(usb, idVendor="067b", idProduct="2303", manufacturer="Prolific Technology Inc.",
                    product="USB-Serial Controller")
        sys_.device(usb + "/1-2:1.0", bInterfaceClass="ff")
        adapter_port = sys_.device(usb + "/1-2:1.0/ttyUSB0")
        sys_.driver(adapter_port, "pl2303")
        sys_.tty("ttyUSB0", adapter_port)
        modem = "pci0000:00/0000:00:14.0/usb1/1-3"
        sys_.device(modem, idVendor="2341", idProduct="0043", product="Uno", serial="8573531")
        sys_.tty("ttyACM0", sys_.device(modem + "/1-3:1.0", bInterfaceClass="02"))
        uart = sys_.device("pnp0/00:01", id="PNP0501")
        sys_.driver(uart, "serial")
        sys_.tty("ttyS0", uart)
        console = sys_.device("virtual/tty")
        sys_.tty("tty1", console, with_device=False)

        full, only, trans = self.lists(sys_)
        # Shorter names first, then in text order.
        names = ["/dev/ttyS0", "/dev/ttyACM0", "/dev/ttyUSB0"]
        self.assertEqual(list(full.ports), names)
        self.assertEqual(list(only.ports), names)
        self.assertEqual([(p.ports, p.description, p.hardware_info) for p in full.ports_complete_info], [
            ("/dev/ttyS0", "serial", "PNP0501"),
            ("/dev/ttyACM0", "Uno", "USB VID:PID=2341:0043 SER=8573531"),
            ("/dev/ttyUSB0", "Prolific Technology Inc. USB-Serial Controller", "USB VID:PID=067B:2303"),
        ])
        self.assertEqual(trans.status_status_ports_transceiver, self.commons.TRANSCEIVER_FOUND_SERIAL_PORT)
        self.assertEqual([(p.ports, p.description) for p in trans.ports_transceiver_info],
                         [("/dev/ttyUSB0", "Prolific Technology Inc. USB-Serial Controller")])

    def test_machine_without_ports(self):
        sys_ = FakeSysfs()
        sys_.tty("tty1", sys_.device("virtual/tty"), with_device=False)
        full, only, trans = self.lists(sys_)
        self.assertEqual((list(full.ports), list(full.ports_complete_info), list(only.ports)), ([], [], []))
        self.assertTrue(trans.HasField("status_status_ports_transceiver"))
        self.assertEqual(trans.status_status_ports_transceiver, self.commons.TRANSCEIVER_NOT_FOUND_SERIAL_PORT)
        self.assertEqual(list(trans.ports_transceiver_info), [])


def app_name(port, timeout=10):
    """AppInfo's name over a fresh channel: proof that the server answers. The
    channel waits (bounded) for a connection the server takes."""
    pb = tvx_client.load("utils.app_info_pb2")
    with grpc.insecure_channel(f"127.0.0.1:{port}") as channel:
        stub = tvx_client.load("utils.app_info_pb2_grpc").AppInfoStub(channel)
        replies = stub.GetAppName(pb.GetAppNameRequest(), timeout=timeout, wait_for_ready=True)
        return [r.app_name for r in replies]


def open_idle_connections(port, count):
    return [socket.create_connection(("127.0.0.1", port), timeout=10) for _ in range(count)]


def lowered_descriptor_limit(limit):
    return lambda: resource.setrlimit(resource.RLIMIT_NOFILE, (limit, limit))


class IdleConnections(unittest.TestCase):
    """Descriptors that idle clients hold: the server keeps answering."""

    @classmethod
    def setUpClass(cls):
        stubs = tempfile.mkdtemp(prefix="tvx-stubs-")
        tvx_client.generate_stubs(ARGS.proto_root, ["utils/app_info.proto"], stubs)
        soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
        resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))

    def test_answers_again_once_a_flood_that_exhausted_descriptors_is_released(self):
        # 128 descriptors in all, so 300 idle connections exhaust them.
        server = tvx_client.ServerProcess(ARGS.server, ["0"], preexec_fn=lowered_descriptor_limit(128))
        try:
            port = server.wait_listening()
            self.assertTrue(port)
            flood = open_idle_connections(port, 300)
            for connection in flood:
                connection.close()
            self.assertEqual(app_name(port), ["tarvexSDK"])
        finally:
            code, _ = server.stop()
        self.assertEqual(code, 0)

    def test_answers_while_holding_two_thousand_idle_connections(self):
        if resource.getrlimit(resource.RLIMIT_NOFILE)[1] < 2200:
            self.skipTest("the descriptor limit of this machine is below 2,200")
        server = tvx_client.ServerProcess(ARGS.server, ["0"])
        held = []
        try:
            port = server.wait_listening()
            self.assertTrue(port)
            held = open_idle_connections(port, 2000)
            self.assertEqual(app_name(port), ["tarvexSDK"])
        finally:
            for connection in held:
                connection.close()
            code, _ = server.stop()
        self.assertEqual(code, 0)


def read_log(cwd):
    try:
        with open(os.path.join(cwd, "tarvex_sdk")) as f:
            return f.read()
    except FileNotFoundError:
        return ""


def wait_for_log(cwd, text, timeout=15.0):
    """Waits (bounded) for the server's log to show the text."""
    import time
    deadline = time.monotonic() + timeout
    while text not in read_log(cwd):
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


class CancelOnAVanishedPort(unittest.TestCase):
    """A call whose serial port vanishes in the middle of an exchange ends at
    once when its client cancels: the cancellation is looked at before any
    attempt to bring the port back. Seen from outside: a stop request right
    after the cancel finds no call still running."""

    def test_cancel_after_the_port_vanished_ends_the_call_at_once(self):
        import e2e_table
        import test_selvanto as selvanto
        suite = selvanto.Selvanto
        stubs = tempfile.mkdtemp(prefix="tvx-stubs-")
        tvx_client.generate_stubs(ARGS.proto_root, e2e_table.schema_files(ARGS.proto_root, suite.PROTO_DIRS), stubs)
        modules = e2e_table.Modules(dict({"phy": "phy.phy_layer_messages_pb2"}, **suite.MODULES))
        cwd = tempfile.mkdtemp(prefix="tvx-vanish-")
        with open(os.path.join(cwd, "config.ini"), "w") as f:
            f.write("[Log]\nenabled = true\nfile = tarvex_sdk\n")
        server = tvx_client.ServerProcess(ARGS.server, ["0"], cwd=cwd)
        sim = e2e_table.SimProcess([os.path.join(e2e_table.SIM_DIR, "dlms_sim.py"), "--objects", selvanto.TABLE],
                                   "pty")
        try:
            port = server.wait_listening()
            self.assertTrue(port)
            channel = grpc.insecure_channel(f"127.0.0.1:{port}")
            stub = getattr(tvx_client.load(suite.SERVICE[0]), suite.SERVICE[1])(channel)
            sim.command("FAULT silence:on=get")
            call = stub.GetDateTime(selvanto.simple(modules, sim.phy(modules, False)), timeout=120)
            sim.wait_event("get")
            sim.proc.kill()  # the line goes away with the simulator
            sim.proc.wait()
            self.assertFalse(os.path.exists(sim.pty_path))
            # The server meets the vanished line and starts its next attempt.
            self.assertTrue(wait_for_log(cwd, "attempt 2"), read_log(cwd))
            call.cancel()
            channel.close()
        finally:
            sim.stop()
            code, _ = server.stop(signal.SIGTERM)
        self.assertEqual(code, 0)
        self.assertNotIn("Calls still running after the stop request", read_log(cwd))


class Shutdown(unittest.TestCase):
    def test_sigint_and_sigterm_end_in_order(self):
        for sig in (signal.SIGINT, signal.SIGTERM):
            with self.subTest(signal=sig):
                server = tvx_client.ServerProcess(ARGS.server, ["0"])
                self.assertTrue(server.wait_listening())
                code, _ = server.stop(sig)
                self.assertEqual(code, 0)
                with open(os.path.join(server.cwd, "config.ini")) as f:
                    self.assertIn("[Log]", f.read())

    def test_stop_request_with_a_call_held_open_ends_within_the_deadline(self):
        stubs = tempfile.mkdtemp(prefix="tvx-stubs-")
        tvx_client.generate_stubs(ARGS.proto_root, ["utils/app_info.proto"], stubs)
        cwd = tempfile.mkdtemp(prefix="tvx-stop-")
        with open(os.path.join(cwd, "config.ini"), "w") as f:
            f.write("[Log]\nenabled = true\nfile = tarvex_sdk\n")
        server = tvx_client.ServerProcess(ARGS.server, ["0"], cwd=cwd)
        port = server.wait_listening()
        self.assertTrue(port)
        pb = tvx_client.load("health_check_pb2")
        channel = grpc.insecure_channel(f"127.0.0.1:{port}")
        watch = tvx_client.load("health_check_pb2_grpc").HealthStub(channel).Watch(
            pb.HealthCheckRequest(service=""), timeout=60)
        self.assertEqual(next(watch).status, pb.HealthCheckResponse.SERVING)  # the call is open
        server.proc.send_signal(signal.SIGTERM)
        # The shutdown deadline is 3 s; the backstop ends the process 3 s later.
        self.assertEqual(server.proc.wait(timeout=10), 0)
        channel.close()
        with open(os.path.join(cwd, "tarvex_sdk")) as f:
            log = f.read()
        self.assertIn("Stop requested (signal 15)", log)
        self.assertTrue(log.rstrip().endswith("Server stopped"), log[-300:])


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--server", required=True)
    parser.add_argument("--proto-root", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
