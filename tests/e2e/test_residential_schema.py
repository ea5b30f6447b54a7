"""The residential water-meter schema as a client sees it: every file
generates and loads with Python's protobuf stack, and the labels that decide
the wire form (explicit presence, packed lists, one-of members, field
numbers) are those clients rely on.  Its RPCs are proved with their service."""
import argparse
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_table  # noqa: E402
import tvx_client  # noqa: E402

ARGS = None
PREFIX = "residential_water_meter."


def module(name):
    return tvx_client.load(PREFIX + name + "_pb2")


class ResidentialSchema(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        files = e2e_table.schema_files(ARGS.proto_root, ["phy", "protocols", "utils", "residential_water_meter"])
        tvx_client.generate_stubs(ARGS.proto_root, files, tempfile.mkdtemp(prefix="tvx-stubs-"))
        cls.files = [f for f in files if f.startswith("residential_water_meter/")]

    def test_every_file_loads(self):
        self.assertEqual(len(self.files), 17)
        for name in self.files:
            with self.subTest(file=name):
                tvx_client.load(name[:-len(".proto")].replace("/", ".") + "_pb2")

    def test_reason_codes(self):
        result = module("models.water_meter_exceptions").ResidentialWaterMeterExceptions.ResidentialWaterMeterExceptionsResult
        self.assertEqual(sorted(result.values()), list(range(176)))
        for number, name in ((0, "RESIDENTIAL_WATER_METER_ERROR_MISSING_SET_METER_NUMBER_PARAMS_FIELD"),
                             (47, "RESIDENTIAL_WATER_METER_ERROR_MISSING_EXCEPTION_ON_TARVEX_SDK"),
                             (94, "RESIDENTIAL_WATER_METER_ERROR_EXCEEDED_FLOW_RATE_SIZE_EXCEEDED"),
                             (142, "RESIDENTIAL_WATER_METER_INVALID_SUCCEFULL_TIMES_ARGUMENT"),
                             (168, "RESIDENTIAL_WATER_METER_LOAD_PROFILE_GROUP_ONE_TEMPLATES_CANNOT_HAVE_DUPLICATE_"
                                   "ITENS_EXCEPTION"),
                             (175, "RESIDENTIAL_WATER_METER_INVALID_PULSE_SWITCH_SPEED_OPTIONS")):
            self.assertEqual(result.Name(number), name)

    def test_wire_forms(self):
        std = module("models.std_request")
        pulse = module("commands.set_pulse_informations")
        utils = module("utils_residential_water_meter")
        lp = module("models.load_profile_parameters")
        export = module("exec_exportation_file_par")
        setlp = module("commands.set_load_profile_parameters")
        factory = module("commands.exec_enter_factory_mode")
        general = module("commands.general_cmd")
        reading = module("commands.get_load_profile_reading")
        log = module("models.log_commands")

        def vrk_failure():
            m = std.JvgWaterMeterStdResponse()
            m.vrk_exception.result = 1
            return m

        def empty_reason():
            m = std.JvgWaterMeterStdResponse()
            m.residential_water_meter_exception.SetInParent()
            return m

        def only_switch():
            return pulse.SetPulseInformationsParams(pulse_switch=utils.LOW_SPEED_PULSE_CMD)

        def empty_weight():
            return pulse.SetPulseInformationsParams(pulse_weight="")

        def two_templates():
            return export.ResidentialWaterMeterChannelMagnitudesParams(
                group_one_templates=[lp.DATE_TIME, lp.DIRECT_VOLUME])

        def unknown_interval():
            return setlp.SetLoadProfileParameter(time_period_configuration=lp.UNKNOWN_TIME_PERIOD_CONFIGURATION)

        def empty_group():
            m = setlp.SetLoadProfileParametersParams()
            m.group_one.SetInParent()
            return m

        def factory_done():
            m = factory.ExecEnterFactoryModeReply()
            m.data.SetInParent()
            return m

        def general_done():
            m = general.ResidentialWaterMeterGeneralCmdReply()
            m.data.SetInParent()
            return m

        def empty_page():
            m = reading.LoadProfileData()
            m.data.add()
            m.progress.SetInParent()
            return m

        cases = [
            ("vrk_exception keeps number 7", vrk_failure, "3A020801"),
            ("a reason 0 is still a member", empty_reason, "1A00"),
            ("only the pulse switch", only_switch, "1002"),
            ("a present empty pulse weight", empty_weight, "0A00"),
            ("templates are packed", two_templates, "0A020102"),
            ("an unknown interval is present", unknown_interval, "0800"),
            ("an empty group is present", empty_group, "0A00"),
            ("the factory-mode data reply", factory_done, "1200"),
            ("the general-command data reply", general_done, "1200"),
            ("an empty row and zero progress", empty_page, "0A001200"),
            ("a value row", lambda: log.BufferDataP(values=[log.ValuesCtxP(channel_number=1, value="7")]),
             "0A0508011201" + "37"),
        ]
        for name, build, wire in cases:
            with self.subTest(name):
                message = build()
                self.assertEqual(message.SerializeToString().hex().upper(), wire)
                again = type(message).FromString(bytes.fromhex(wire))
                self.assertEqual(again, message)

    def test_presence_survives_a_round_trip(self):
        pulse = module("commands.set_pulse_informations")
        parsed = pulse.SetPulseInformationsParams.FromString(bytes.fromhex("0A00"))
        self.assertTrue(parsed.HasField("pulse_weight"))
        self.assertFalse(parsed.HasField("pulse_period"))
        lp = module("models.load_profile_parameters")
        export = module("exec_exportation_file_par")
        unpacked = export.ResidentialWaterMeterChannelMagnitudesParams.FromString(bytes.fromhex("08010802"))
        self.assertEqual(list(unpacked.group_one_templates), [lp.DATE_TIME, lp.DIRECT_VOLUME])


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--proto-root", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
