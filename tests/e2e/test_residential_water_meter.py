"""tvx.residential_water_meter.ResidentialWaterMeter end to end: the server
binary, a Python gRPC client and our water-meter simulator in residential
mode on a pseudo-terminal (tests/sim/water_sim.py).  Each row sets the meter
state it needs with SET commands; the simulator reports every request frame,
every write with its payload and every factory-mode digest it checked."""
import hashlib
import json
import os
import selectors
import sys
import tempfile
import time

import grpc  # noqa: F401


sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tvx_client  # noqa: E402
from e2e_table import Expect, Row, SimSpec, SimState, TableCase, SIM_DIR, main  # noqa: E402

METER, PASSWORD = "0102030405060A", "A1B2C3"
KEY = "ab" * 64
WRONG_KEY = "cd" * 64
P = "residential_water_meter."
RESULT = "std.residential_water_meter_exception.result"


def info(m, phy, **meter):
    fields = dict(meter_number=METER, password=PASSWORD, hmac=KEY)
    fields.update(meter)
    fields = {k: v for k, v in fields.items() if v is not None}
    return m.std.ResidentialWaterMeterStdRequest(phy=phy, jvg_water_meter=m.jvg.JvgWaterMeterInfo(**fields))


def simple(message, **meter):
    def build(m, phy):
        return getattr(m.msgs, message)(info=info(m, phy, **meter))
    return build


def pulse(**params):
    def build(m, phy):
        request = m.msgs.SetPulseInformationsRequest(info=info(m, phy))
        if params:
            request.params.CopyFrom(m.msgs.SetPulseInformationsParams(**params))
        return request
    return build


def load_profile_params(group_one=None, group_two=None):
    def build(m, phy):
        request = m.msgs.SetLoadProfileParametersRequest(info=info(m, phy))
        for name, group in (("group_one", group_one), ("group_two", group_two)):
            if group is not None:
                getattr(request.params, name).CopyFrom(m.msgs.SetLoadProfileParameter(**group))
        return request
    return build


def reading(group, per_page=9):
    def build(m, phy):
        return m.msgs.LoadProfileRequest(info=info(m, phy), params=m.msgs.LoadProfileParams(
            group=group, entries_per_page=per_page))
    return build


def verify(mode):
    def build(m, phy):
        request = m.msgs.ExecVerifyModeRequest(info=info(m, phy))
        if mode is not None:
            request.params.verify_mode = mode
        return request
    return build


def general(cmd_type, cmd_id, size="0", payload=None):
    def build(m, phy):
        params = m.msgs.GeneralCmdParams(cmd_type=cmd_type, cmd_id=cmd_id, cmd_size=size)
        if payload is not None:
            params.payloader = payload
        return m.msgs.ResidentialWaterMeterGeneralCmdRequest(info=info(m, phy), params=params)
    return build


def writes(events):
    return [(f["id"], f["payload"]) for name, f in events if name == "write"]


def requested(events):
    return [int(f["id"], 16) for name, f in events if name == "request"]


def expect_writes(expected):
    def check(case, replies, events):
        case.assertEqual(writes(events), expected)
    return check


def no_writes(case, replies, events):
    case.assertEqual(writes(events), [])


def reason(code, **more):
    return Expect(result=dict({RESULT: code}, **more), check=no_writes)


def data_replies(replies):
    return [r for r in replies if not (r.WhichOneof("resp") == "std"
                                       and r.std.WhichOneof("resp") in ("data_rx", "data_tx"))]


def profile_check(groups, per_page=9):
    """Header first, then per group its capture objects and its pages of rows
    (at most per_page each) with progress; the rows are the simulator's."""
    def check(case, replies, events):
        out = data_replies(replies)
        case.assertEqual(out[0].WhichOneof("resp"), "header")
        case.assertEqual(out[0].header.serial_number, METER)
        rest = out[1:]
        for group, count in groups:
            case.assertEqual(rest[0].WhichOneof("resp"), "capture_object")
            objects = rest[0].capture_object.data
            if group == 1:
                case.assertEqual([(o.id, o.channel_number) for o in objects],
                                 [("8112", 1), ("8204", 2), ("E002", 3), ("E00A", 4)])
                case.assertEqual(objects[1].magnitude, 2)  # DIRECT_VOLUME
                case.assertEqual(objects[3].magnitude, 0)  # unknown channel
            else:
                case.assertEqual([o.id for o in objects], ["8205", "E005"])
            pages = -(-count // per_page)
            rows = []
            for page in range(pages):
                buffer = rest[1 + page].buffer
                case.assertLessEqual(len(buffer.data), per_page)
                case.assertEqual((buffer.progress.current_data_page, buffer.progress.total_data_page,
                                  buffer.progress.total_blocks), (page + 1, pages, count))
                case.assertEqual(buffer.progress.current_block, min(count, (page + 1) * per_page))
                rows += [[v.value for v in row.values] for row in buffer.data]
            case.assertEqual(len(rows), count)
            for i, row in enumerate(rows):
                if group == 1:
                    case.assertEqual(row, ["%02d/12/2026 %02d:%02d:00" % (1 + i % 28, i % 24, i % 60),
                                           "%d.0045" % (100 + i),
                                           "BATTERY_LOW_VOLTAGE_UNDER_3_3V\nZERO_INCIDENT\n",
                                           "A0B1C2D3%02X" % i])
                else:
                    case.assertEqual(row, ["7.%04d" % i, "48879"])
            rest = rest[1 + pages:]
        case.assertEqual(rest, [])
        # Pages of at most nine entries were asked for.
        entry_ids = [i for i in requested(events) if i in (0x8607, 0x860A)]
        case.assertEqual(len(entry_ids), sum(-(-c // 9) for _, c in groups))
    return check


def header_check(case, replies, events):
    header = data_replies(replies)[-1].data.header
    case.assertEqual((header.date, header.time, header.serial_number), ("17/12/2026", "09:30:45", METER))


ROWS = [
    # Pulse settings.
    Row("pulse settings read", "GetPulseInformations", simple("GetPulseInformationsRequest"),
        sim=SimState(commands=["SET pulse_weight=10", "SET pulse_switch=1", "SET pulse_period=1999"]),
        expect=Expect(frames=True, check=header_check, result={
            "data.pulse_informations.pulse_weight.value": "10",
            "data.pulse_informations.pulse_weight.unity": 26,
            "data.pulse_informations.pulse_switch": 2,  # LOW_SPEED_PULSE_CMD
            "data.pulse_informations.pulse_period.value": "1",
            "data.pulse_informations.pulse_period.unity": 27})),
    Row("pulse settings write", "SetPulseInformations",
        pulse(pulse_weight="5", pulse_switch=3, pulse_period="200"),
        expect=Expect(result={"data.cmd_execution_status": 1},
                      check=expect_writes([("0126", "00000005"), ("0127", "02"), ("0140", "00030D40")]))),
    Row("refused pulse switch write", "SetPulseInformations", pulse(pulse_switch=1),
        sim=SimState(commands=["SET status=0x0127=00"]),
        expect=Expect(result={"data.cmd_execution_status": 2}, check=expect_writes([("0127", "00")]))),
    Row("pulse period 0 sends nothing", "SetPulseInformations", pulse(pulse_weight="5", pulse_period="0"),
        sim=SimState(commands=["SET status=0x0127=01"]), expect=reason(158)),
    Row("pulse period 451 sends nothing", "SetPulseInformations", pulse(pulse_weight="5", pulse_period="451"),
        expect=reason(158)),
    Row("pulse weight 0", "SetPulseInformations", pulse(pulse_weight="0"), expect=reason(159)),
    Row("no pulse field", "SetPulseInformations", pulse(), expect=reason(160)),
    Row("unknown pulse switch", "SetPulseInformations", pulse(pulse_weight="5", pulse_switch=0),
        expect=reason(175)),
    Row("pulse status byte other than 0 or 1", "SetPulseInformations", pulse(pulse_weight="5"),
        sim=SimState(commands=["SET status=0x0126=02"]),
        expect=Expect(result={"std.jvg_water_meter_exception.result": 10})),
    # Load-profile parameters.
    Row("load-profile parameters read", "GetLoadProfileParameters", simple("GetLoadProfileParametersRequest"),
        sim=SimState(commands=["SET status=0x0126=01", "SET interval_one=0x81", "SET interval_two=0x01"]),
        expect=Expect(check=header_check, result={
            "data.group_one.time_period_configuration": 1, "data.group_one.templates": [1, 2, 7, 0],
            "data.group_two.time_period_configuration": 4, "data.group_two.templates": [3, 8]})),
    Row("load-profile parameters write", "SetLoadProfileParameters",
        load_profile_params(group_one={"time_period_configuration": 2, "templates": [1, 2]},
                            group_two={"templates": [9]}),
        expect=Expect(result={"data.cmd_execution_status": 1}, check=expect_writes([
            ("0605", "82"),
            ("0606", "0002" + "811206" + "820408" + "000000" * 6),
            ("0609", "0001" + "820308" + "000000" * 7)]))),
    Row("nothing to write", "SetLoadProfileParameters", load_profile_params(),
        expect=Expect(result={"data.cmd_execution_status": 1}, check=no_writes)),
    Row("interval without a code", "SetLoadProfileParameters",
        load_profile_params(group_one={"time_period_configuration": 0}), expect=reason(47)),
    Row("nine channels", "SetLoadProfileParameters",
        load_profile_params(group_one={"templates": [1, 2, 3, 4, 5, 6, 7, 8, 9]}), expect=reason(161)),
    Row("nine channels in group two", "SetLoadProfileParameters",
        load_profile_params(group_two={"templates": [1, 2, 3, 4, 5, 6, 7, 8, 9]}), expect=reason(163)),
    Row("duplicate channel", "SetLoadProfileParameters",
        load_profile_params(group_one={"templates": [2, 1, 2]}), expect=reason(168)),
    Row("duplicate channel in group two", "SetLoadProfileParameters",
        load_profile_params(group_one={"templates": [1]}, group_two={"templates": [3, 3]}), expect=reason(169)),
    # Load-profile reading.
    Row("18 entries of group one", "GetLoadProfileReading", reading(1),
        sim=SimState(commands=["SET entries_one=18"]), expect=Expect(check=profile_check([(1, 18)]))),
    Row("10 entries of group one in pages of 4", "GetLoadProfileReading", reading(1, 4),
        sim=SimState(commands=["SET entries_one=10"]), expect=Expect(check=profile_check([(1, 10)], 4))),
    Row("9 entries of group two", "GetLoadProfileReading", reading(2),
        sim=SimState(commands=["SET entries_two=9"]), expect=Expect(check=profile_check([(2, 9)]))),
    Row("both groups", "GetLoadProfileReading", reading(3),
        sim=SimState(commands=["SET entries_one=10", "SET entries_two=9"]),
        expect=Expect(check=profile_check([(1, 10), (2, 9)]))),
    Row("empty group one", "GetLoadProfileReading", reading(1),
        sim=SimState(commands=["SET entries_one=0"]), expect=Expect(result={RESULT: 166})),
    Row("empty group two", "GetLoadProfileReading", reading(2),
        sim=SimState(commands=["SET entries_two=0"]), expect=Expect(result={RESULT: 167})),
    Row("short entry page", "GetLoadProfileReading", reading(1),
        sim=SimState(commands=["SET entries_one=9"], faults=["short_body:on=0x8607"]),
        expect=Expect(result={RESULT: 47}, check=lambda case, replies, events: case.assertFalse(
            [r for r in replies if r.WhichOneof("resp") == "buffer"]))),
    # Verify and factory modes.
    Row("verify mode on", "ExecVerifyMode", verify(2),
        expect=Expect(result={"data.cmd_execution_status": 1}, check=expect_writes([("04B9", "55")]))),
    Row("verify mode off", "ExecVerifyMode", verify(1),
        expect=Expect(result={"data.cmd_execution_status": 1},
                      check=expect_writes([("04B2", "00"), ("04B3", "55"), ("04B3", "AA")]))),
    Row("verify mode without a value", "ExecVerifyMode", verify(None), expect=reason(47)),
    Row("factory mode", "ExecEnterFactoryMode", simple("ExecEnterFactoryModeRequest"),
        expect=Expect(result={"oneof:resp": "data"}, check=lambda case, replies, events: (
            case.assertEqual([f["ok"] for n, f in events if n == "auth"], ["1"]),
            case.assertEqual(requested(events), [0x8112])))),
    Row("factory mode under a wrong key", "ExecEnterFactoryMode",
        simple("ExecEnterFactoryModeRequest", hmac=WRONG_KEY),
        expect=Expect(result={"std.vrk_exception.result": 1})),
    # General command.
    Row("general read", "ExecGeneralCmd", general(1, "8126", "4"),
        sim=SimState(commands=["SET pulse_weight=10"]),
        expect=Expect(result={"data.cmd_response": "0000000A", "data.cmd_response_status": 0})),
    Row("general long-text read", "ExecGeneralCmd", general(1, "87C0", "6"),
        expect=Expect(result={"data.cmd_response": "48454C4C4F"})),
    Row("general write", "ExecGeneralCmd", general(2, "0126", payload="00000007"),
        expect=Expect(result={"data.cmd_response": "01"}, check=expect_writes([("0126", "00000007")]))),
    Row("general long-text write", "ExecGeneralCmd", general(2, "07C0", payload="AB"),
        expect=Expect(result={"data.cmd_response": "01"}, check=expect_writes([("07C0", "01AB")]))),
    Row("general text payload", "ExecGeneralCmd", general(2, "0180", payload="AB"),
        expect=Expect(result={"data.cmd_response": "01"}, check=expect_writes([("0180", "4142")]))),
    Row("general write refused", "ExecGeneralCmd", general(2, "0126", payload="01"),
        sim=SimState(commands=["SET status=0x0126=00"]),
        expect=Expect(result={"std.vrk_exception.result": 1})),
    Row("general command without params", "ExecGeneralCmd",
        lambda m, phy: m.msgs.ResidentialWaterMeterGeneralCmdRequest(info=info(m, phy)),
        sim=SimState(commands=["SET status=0x0126=01"]), expect=reason(47)),
    # Reason table.
    Row("meter number of 13", "GetPulseInformations", simple("GetPulseInformationsRequest", meter_number=METER[:13]),
        expect=Expect(result={"std.jvg_water_meter_exception.result": 0}, check=lambda c, r, e: c.assertEqual(
            requested(e), []))),
    Row("password of 5", "GetPulseInformations", simple("GetPulseInformationsRequest", password=PASSWORD[:5]),
        expect=Expect(result={"std.jvg_water_meter_exception.result": 1})),
    Row("hmac of 127", "GetPulseInformations", simple("GetPulseInformationsRequest", hmac=KEY[:127]),
        expect=Expect(result={"std.vrk_exception.result": 2})),
    Row("non-hex hmac", "GetPulseInformations", simple("GetPulseInformationsRequest", hmac="G" + KEY[1:]),
        expect=Expect(result={"std.vrk_exception.result": 3})),
    Row("retries of 256", "GetPulseInformations", simple("GetPulseInformationsRequest", number_of_retries=256),
        expect=Expect(result={RESULT: 39}, check=lambda c, r, e: c.assertEqual(requested(e), []))),
    Row("time-out of 65536", "GetPulseInformations", simple("GetPulseInformationsRequest"), timeout_in_seconds=65536,
        expect=Expect(result={RESULT: 41})),
    Row("page size of 65536", "GetLoadProfileReading", reading(1, 65536), expect=Expect(result={RESULT: 41})),
    Row("no frames unless asked", "GetPulseInformations", simple("GetPulseInformationsRequest"),
        send_callbacks=False, expect=Expect(frames=False, replies=1)),
    Row("silent meter", "GetPulseInformations", simple("GetPulseInformationsRequest"),
        sim=SimState(faults=["silence:on=0x8126"]), expect=Expect(result={"std.phy_exception.result": 1})),
    Row("reply of another password", "GetPulseInformations", simple("GetPulseInformationsRequest"),
        sim=SimState(faults=["wrong_password:on=0x8126"]), expect=reason(47)),
    Row("reply to another command", "GetPulseInformations", simple("GetPulseInformationsRequest"),
        sim=SimState(faults=["wrong_id:on=0x8126"]), expect=reason(47)),
    Row("bad CRC", "GetPulseInformations", simple("GetPulseInformationsRequest"),
        sim=SimState(faults=["bad_check:on=0x8126"]), expect=reason(47)),
    Row("silent header read still answers", "GetPulseInformations", simple("GetPulseInformationsRequest"),
        sim=SimState(faults=["silence:on=0x8101"]),
        expect=Expect(result={"data.header.serial_number": "", "data.pulse_informations.pulse_weight.value": "10"})),
]


class ResidentialWaterMeter(TableCase):
    SERVICE = (P + "residential_water_meter_service_pb2_grpc", "ResidentialWaterMeterStub")
    PROTO_DIRS = ["phy", "protocols", "utils", "residential_water_meter"]
    MODULES = {"std": P + "models.std_request_pb2", "jvg": "protocols.jvg_water_meter_messages_pb2",
               "export": P + "exec_exportation_file_par_pb2", "import_": P + "exec_importation_file_par_pb2",
               "utils": P + "utils_residential_water_meter_pb2"}
    SIM = SimSpec([os.path.join(SIM_DIR, "water_sim.py"), "--set", "residential=true", "--set", "hmac=" + KEY,
                   "--set", "meter_number=" + METER, "--set", "password=" + PASSWORD])
    TRANSPORTS = ("pty",)
    ROWS = ROWS

    @classmethod
    def setUpClass(cls):
        super().setUpClass()

        class Messages:
            pass

        # Every command message by its own name.
        cls.modules.msgs = Messages()
        for name in ("get_pulse_informations", "set_pulse_informations", "get_load_profile_parameters",
                     "set_load_profile_parameters", "get_load_profile_reading", "exec_verify_mode",
                     "exec_enter_factory_mode", "general_cmd"):
            module = tvx_client.load(P + "commands." + name + "_pb2")
            for attr in dir(module):
                if attr[0].isupper():
                    setattr(cls.modules.msgs, attr, getattr(module, attr))

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="tvx-rwm-")

    def server_lines(self, want, timeout=5.0):
        """Standard-output lines of the server, waiting until `want` of them came."""
        proc = self.server.proc
        sel = selectors.DefaultSelector()
        sel.register(proc.stdout, selectors.EVENT_READ)
        got = b""
        deadline = time.monotonic() + timeout
        while got.count(b"\n") < want and sel.select(timeout=max(0.0, deadline - time.monotonic())):
            chunk = os.read(proc.stdout.fileno(), 4096)
            if not chunk:
                break
            got += chunk
        return got.decode().splitlines()

    # --- the console line of the catch-all -----------------------------------
    def test_non_hex_meter_number_prints_one_line(self):
        sim = self.sims["pty"]
        request = simple("GetPulseInformationsRequest", meter_number="G" + METER[1:])(self.modules, sim.phy(
            self.modules))
        replies = list(self.stub.GetPulseInformations(request, timeout=30))
        self.assertEqual(replies[-1].std.residential_water_meter_exception.result, 47)
        self.assertEqual(self.server_lines(1), ["InvalidStringHexadecimalArgument"])

    # --- parameter file --------------------------------------------------------
    def export(self, path, names=(), **params):
        m = self.modules
        request = m.export.ResidentialWaterMeterExportationFileParRequest(file_path=path, command_list=list(names))
        for key, value in params.items():
            getattr(request.params, key).CopyFrom(value)
        return list(self.stub.ExecExportationFilePar(request, timeout=30))

    def import_(self, path):
        return list(self.stub.ExecImportationFilePar(
            self.modules.import_.ResidentialWaterMeterImportationFileParRequest(file_path=path), timeout=30))

    def test_export_writes_the_documented_file(self):
        m = self.modules
        pulse_params = self.modules.msgs.SetPulseInformationsParams(pulse_weight="5", pulse_switch=2)
        path = os.path.join(self.folder, "settings.par")
        replies = self.export(path, [1, 3], set_pulse_informations=pulse_params)
        self.assertEqual(len(replies), 1)
        self.assertEqual(replies[0].data.status, m.utils.EXPORTATION_SUCCESSFUL)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        doc = json.loads(text)
        self.assertEqual(list(doc), ["command_list", "hash", "params", "version"])
        self.assertEqual(doc["version"], "v1.0")
        self.assertEqual(doc["command_list"], ["CHANNEL_MAGNITUDES", "PULSE_INFORMATIONS"])
        self.assertEqual(json.loads(doc["params"]), {"setPulseInformations": {
            "pulseWeight": "5", "pulseSwitch": "LOW_SPEED_PULSE_CMD"}})
        self.assertNotIn(" ", doc["params"])
        compact = json.dumps(doc["command_list"], separators=(",", ":"))
        self.assertEqual(doc["hash"], hashlib.sha256((compact + doc["params"]).encode()).hexdigest().upper())
        self.assertTrue(text.startswith('{\n    "command_list": [\n        "CHANNEL_MAGNITUDES",'), text)
        self.assertFalse(text.endswith("\n"))

        imported = self.import_(path)
        self.assertEqual(len(imported), 1)
        commands = imported[0].data.info_commands
        self.assertEqual(len(commands), 2)
        self.assertTrue(commands[0].HasField("set_channel_magnitudes"))
        self.assertFalse(commands[0].HasField("set_pulse_informations"))
        self.assertEqual(commands[1].set_pulse_informations, pulse_params)

    def test_empty_export_imports_without_data(self):
        path = os.path.join(self.folder, "empty.par")
        self.export(path)
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
        self.assertEqual((doc["command_list"], doc["params"]), ([], "{}"))
        self.assertEqual(doc["hash"], hashlib.sha256(b"[]{}").hexdigest().upper())
        reply = self.import_(path)[0]
        self.assertIsNone(reply.WhichOneof("resp"))

    def test_file_failures(self):
        path = os.path.join(self.folder, "edited.par")
        self.export(path, [3], set_pulse_informations=self.modules.msgs.SetPulseInformationsParams(pulse_weight="5"))
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
        cases = {
            "params edited": dict(doc, params=doc["params"].replace("5", "6")),
            "hash in lower case": dict(doc, hash=doc["hash"].lower()),
        }
        for name, edited in cases.items():
            with self.subTest(name):
                with open(path, "w", encoding="utf-8") as f:
                    json.dump(edited, f)
                self.assertEqual(self.import_(path)[0].std.residential_water_meter_exception.result, 171)
        # Re-indented and reordered, the file still imports.
        with open(path, "w", encoding="utf-8") as f:
            json.dump(dict(reversed(list(doc.items()))), f, indent=1)
        self.assertEqual(len(self.import_(path)[0].data.info_commands), 1)
        without_params = {k: v for k, v in doc.items() if k != "params"}
        with open(path, "w", encoding="utf-8") as f:
            json.dump(without_params, f)
        self.assertEqual(self.import_(path)[0].std.residential_water_meter_exception.result, 170)
        with open(path, "w", encoding="utf-8") as f:
            f.write("{not json")
        self.assertEqual(self.import_(path)[0].std.residential_water_meter_exception.result, 47)
        missing = os.path.join(self.folder, "missing.par")
        self.assertEqual(self.import_(missing)[0].std.residential_water_meter_exception.result, 173)
        unwritable = os.path.join(self.folder, "no-such-folder", "x.par")
        replies = self.export(unwritable)
        self.assertEqual(len(replies), 1)
        self.assertEqual(replies[0].std.residential_water_meter_exception.result, 174)
        self.assertFalse(replies[0].HasField("data"))
        # A path that names a folder: the folder is left as it was.
        folder = os.path.join(self.folder, "a-folder")
        os.mkdir(folder)
        self.assertEqual(self.export(folder)[0].std.residential_water_meter_exception.result, 174)
        self.assertTrue(os.path.isdir(folder))
        self.assertEqual([n for n in os.listdir(self.folder) if ".tmp-" in n], [], "no temporary file is left")

    def test_failed_export_keeps_the_existing_file(self):
        folder = os.path.join(self.folder, "locked")
        os.mkdir(folder)
        path = os.path.join(folder, "kept.par")
        self.export(path, [3])
        with open(path, encoding="utf-8") as f:
            before = f.read()
        os.chmod(folder, 0o500)
        try:
            if os.access(folder, os.W_OK):
                self.skipTest("running with rights that ignore folder permissions")
            replies = self.export(path, [1])
            self.assertEqual(replies[0].std.residential_water_meter_exception.result, 174)
        finally:
            os.chmod(folder, 0o700)
        with open(path, encoding="utf-8") as f:
            self.assertEqual(f.read(), before)


ResidentialWaterMeter.run_everywhere()

if __name__ == "__main__":
    main()
