"""The kit's schema from another stack: Python stubs generated at test time
encode the wire examples byte for byte and read them back."""
import argparse
import importlib
import os
import subprocess
import sys
import tempfile
import unittest

FILES = [
    "protocols/abnt_messages.proto",
    "protocols/abnt_enums_messages.proto",
    "protocols/pima_messages.proto",
    "phy/phy_config.proto",
    "phy/phy_layer_messages.proto",
    "mirath_ng_plus/mirath_ng_plus_enums.proto",
    "mirath_ng_plus/mirath_ng_plus_exceptions.proto",
    "mirath_ng_plus/models/standard_infos.proto",
    "mirath_ng_plus/utils_mirath_ng_plus.proto",
]
m = {}


def generate(proto_root):
    out = tempfile.mkdtemp(prefix="abnt-kit-py-")
    subprocess.run(["protoc", f"-I{proto_root}", f"--python_out={out}"] + FILES, check=True)
    sys.path.insert(0, out)
    m["exc"] = importlib.import_module("mirath_ng_plus.mirath_ng_plus_exceptions_pb2")
    m["std"] = importlib.import_module("mirath_ng_plus.models.standard_infos_pb2")
    m["utils"] = importlib.import_module("mirath_ng_plus.utils_mirath_ng_plus_pb2")
    m["enums"] = importlib.import_module("protocols.abnt_enums_messages_pb2")


def reply():
    return m["utils"].SetDefaultResponseReply()


class FailureReplies(unittest.TestCase):
    def test_reason_zero_is_still_a_failure(self):
        r = reply()
        r.std.mirath_ng_plus_ext_exception.SetInParent()
        self.assertEqual(r.SerializeToString().hex(" ").upper(), "0A 02 32 00")
        back = reply()
        back.ParseFromString(bytes.fromhex("0A023200"))
        self.assertEqual(back.std.WhichOneof("resp"), "mirath_ng_plus_ext_exception")
        self.assertEqual(back.std.mirath_ng_plus_ext_exception.result, 0)
        r.std.pima_exception.SetInParent()
        self.assertEqual(r.SerializeToString().hex(" ").upper(), "0A 02 42 00")

    def test_catch_all_replies(self):
        exc = m["exc"]
        r = reply()
        r.std.mirath_ng_plus_exception.result = exc.MirathNgPlusExceptions.MIRATH_NG_PLUS_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK
        self.assertEqual(r.SerializeToString().hex(" ").upper(), "0A 04 2A 02 08 3D")
        r = reply()
        r.std.mirath_ng_plus_ext_exception.result = (
            exc.MirathNgPlusExtExceptions.MIRATH_NG_PLUS_EXT_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK)
        self.assertEqual(r.SerializeToString().hex(" ").upper(), "0A 04 32 02 08 08")

    def test_setting_results(self):
        r = reply()
        r.data.response = m["utils"].CMD_SUCCESS
        self.assertEqual(r.SerializeToString().hex(" ").upper(), "12 02 10 01")
        r.data.response = m["utils"].CMD_FAIL
        self.assertEqual(r.SerializeToString().hex(" ").upper(), "12 02 10 02")

    def test_one_member_at_a_time(self):
        r = reply()
        r.std.data_rx.data = "06 15"
        r.std.data_tx.data = "06"
        self.assertEqual(r.std.WhichOneof("resp"), "data_tx")
        r.data.response = m["utils"].CMD_SUCCESS
        self.assertEqual(r.WhichOneof("resp"), "data")
        self.assertFalse(r.HasField("std"))


class Reasons(unittest.TestCase):
    def test_unknown_number_survives_a_round_trip(self):
        e = m["exc"].MirathNgPlusExceptions()
        e.ParseFromString(bytes.fromhex("0860"))  # 96, one past the last reason
        self.assertEqual(e.result, 96)
        self.assertEqual(e.SerializeToString(), bytes.fromhex("0860"))

    def test_an_unset_result_is_empty_and_reads_as_zero(self):
        e = m["exc"].MirathNgPlusExceptions()
        self.assertEqual(e.SerializeToString(), b"")
        self.assertEqual(e.result, 0)

    def test_reason_table_ends(self):
        exc = m["exc"]
        self.assertEqual(len(exc.MirathNgPlusExceptions.MirathNgPlusExceptionsResult.values()), 96)
        self.assertEqual(exc.MirathNgPlusExceptions.MIRATH_NG_PLUS_ERROR_INVALID_DISPLAY_CODES_OBIS_STATE_SELECTED, 95)
        self.assertEqual(len(exc.MirathNgPlusExtExceptions.MirathNgPlusExtExceptionsResult.values()), 9)


class Values(unittest.TestCase):
    def test_week_day_and_invalid_text(self):
        d = m["utils"].DateTimeWeekProto(date="07/03/2024", time="08:05:09",
                                         week_day=m["enums"].WEDNESDAY)
        back = m["utils"].DateTimeWeekProto()
        back.ParseFromString(d.SerializeToString())
        self.assertEqual(back.week_day, 4)
        bad = bytes([0x0A, 0x02, 0xC3, 0x28])  # date: an invalid UTF-8 sequence
        with self.assertRaises(Exception):
            m["utils"].DateTimeWeekProto().ParseFromString(bad)

    def test_stop_data_is_present_though_empty(self):
        data = m["utils"].MirathNgPlusExecStopReadingUserOutputPimaData()
        self.assertEqual(data.SerializeToString(), b"")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--proto-root", required=True)
    args, rest = parser.parse_known_args()
    generate(args.proto_root)
    unittest.main(argv=[sys.argv[0]] + rest)
