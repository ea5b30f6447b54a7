"""Self-tests of the Jvd and water-meter simulators: frames byte for byte, sleep and
wake-up, HMAC-authenticated commands, load-profile pages and the fault knobs."""
import hashlib
import hmac
import unittest

from pymodbus.utilities import computeCRC

import datetime

from jvdsim.device import JvdDevice, decode_cp56, encode as jvd_encode, encode_cp56
from serialsim.crc import crc16_modbus
from watersim.meter import WaterMeter, encode

NUMBER, PASSWORD = bytes.fromhex("0102030405060A"), bytes.fromhex("A1B2C3")
KEY = bytes(range(64))


def joined(writes):
    return b"".join(w.data for w in writes)


class CrcTest(unittest.TestCase):
    def test_reference_value_and_pymodbus(self):
        self.assertEqual(crc16_modbus(b"123456789"), 0x4B37)
        for data in (b"", b"\x00", bytes(range(200))):
            # pymodbus gives the two bytes in wire order as one big-endian number.
            self.assertEqual(crc16_modbus(data).to_bytes(2, "little"), computeCRC(data).to_bytes(2, "big"))


class JvdDeviceTest(unittest.TestCase):
    REQUEST = bytes.fromhex("7E 07 10 11 00 FE FF 01 02 21 E7")

    def test_answers_with_swapped_addresses_and_the_echoed_count(self):
        device = JvdDevice(0x11, {"0x10": "AB"})
        # 90, FE FF, 11 00, 01 AB: sum 0x90+0xFE+0xFF+0x11+0x01+0xAB = 0x34A
        self.assertEqual(joined(device.feed(self.REQUEST)), bytes.fromhex("7E 07 90 FE FF 11 00 01 AB 4A E7"))

    def test_noise_pieces_bad_sums_and_other_addresses(self):
        device = JvdDevice(0x11)
        self.assertEqual(device.feed(b"\x00\x7e\x40" + self.REQUEST[:4]), [])
        self.assertEqual(len(device.feed(self.REQUEST[4:])), 1)
        bad = bytearray(self.REQUEST)
        bad[-2] ^= 1
        self.assertEqual(device.feed(bytes(bad)), [])
        other = JvdDevice(0x12)
        self.assertEqual(other.feed(self.REQUEST), [])
        self.assertEqual(other.events.names(), ["not_mine"])

    def test_fault_knobs(self):
        device = JvdDevice(0x11, faults=["noise:bytes=55AA", "bad_check:nth=2", "silence:nth=3", "short:nth=4,cut=2"])
        good = joined(JvdDevice(0x11).feed(self.REQUEST))
        self.assertEqual(joined(device.feed(self.REQUEST)), b"\x55\xaa" + good)
        self.assertNotEqual(joined(device.feed(self.REQUEST))[-2], good[-2])
        self.assertEqual(device.feed(self.REQUEST), [])
        self.assertEqual(joined(device.feed(self.REQUEST)), good[:-2])
        self.assertEqual(joined(device.feed(self.REQUEST)), good)


class RecloserFunctionsTest(unittest.TestCase):
    """Function 0x0A items and 0x12 clock of the recloser, through whole frames."""

    @staticmethod
    def frame(control, data):
        return jvd_encode(control, 0x11, 0xFFFE, bytes.fromhex(data))

    def test_clock_bytes_follow_cp56time2a(self):
        when = datetime.datetime(2024, 3, 5, 7, 8, 9)  # a Tuesday
        self.assertEqual(encode_cp56(when).hex(" "), "28 23 08 07 45 03 18")
        self.assertEqual(decode_cp56(bytes.fromhex("39 30 08 07 45 03 18")), when.replace(second=12, microsecond=345000))

    def test_items_and_clock_answers(self):
        device = JvdDevice(0x11, items={"1": "04 4857"})
        self.assertEqual(joined(device.feed(self.frame(0x2A, "02 01 02"))),
                         jvd_encode(0xAA, 0xFFFE, 0x11, bytes.fromhex("02 01 04 02 4857 02 04 08") + b"FW-2.3.4"))
        device.feed(self.frame(0x32, "01 28 23 08 07 45 03 18"))
        read = joined(device.feed(self.frame(0x32, "02 00 00 00 00 00 00 00")))
        got = decode_cp56(read[8:15])
        self.assertLess(abs((got - datetime.datetime(2024, 3, 5, 7, 8, 9)).total_seconds()), 2)
        self.assertEqual(device.events.find("clock_set")[0]["weekday"], 2)

    def test_count_and_type_faults(self):
        device = JvdDevice(0x11, faults=["wrong_count", "type_24:nth=1"])
        good = joined(JvdDevice(0x11).feed(self.frame(0x2A, "01 01")))
        bad = joined(device.feed(self.frame(0x2A, "01 01")))
        self.assertEqual(bad[7], good[7] + 1)
        bad = joined(device.feed(self.frame(0x2A, "01 01")))
        self.assertEqual(bad[9], 0x24)


class WaterMeterTest(unittest.TestCase):
    CONFIG = {"asleep": True, "min_preamble": 10, "hmac": KEY.hex(), "replies": {"0x0102": "0000 4142"},
              "auth_commands": [{"id": "0x0500", "payload": "010203", "reply": "00"}],
              "profiles": [{"capture_id": "0x8606", "entries_id": "0x8607", "header_id": "0x860B",
                            "capture": [[57345, 4]], "header_word": 7,
                            "entries": ["%02X" % i for i in range(10)]}]}

    def request(self, ident, body=b""):
        return encode(NUMBER, PASSWORD, ident, body)

    def test_sleeps_until_the_preamble(self):
        meter = WaterMeter(self.CONFIG)
        self.assertEqual(meter.feed(self.request(0x0102)), [])
        writes = meter.feed(b"\x1f" * 30 + self.request(0x0102))
        self.assertEqual(joined(writes), self.request(0x0102, bytes.fromhex("0000 4142")))
        self.assertIn("woke", meter.events.names())

    def test_bad_crc_and_other_meter_get_no_answer(self):
        meter = WaterMeter(dict(self.CONFIG, asleep=False))
        bad = bytearray(self.request(0x0102))
        bad[-3] ^= 1
        self.assertEqual(meter.feed(bytes(bad)), [])
        self.assertEqual(meter.feed(encode(bytes(7), PASSWORD, 0x0102, b"")), [])
        self.assertEqual(meter.events.names(), ["bad_crc", "not_mine"])

    def test_authenticated_command_is_its_digest(self):
        meter = WaterMeter(dict(self.CONFIG, asleep=False))
        frame = self.request(0x0500, bytes.fromhex("0003 010203"))
        digest = hmac.new(KEY, frame, hashlib.sha256).digest()
        self.assertEqual(joined(meter.feed(digest[:10])), b"")
        self.assertEqual(joined(meter.feed(digest[10:])), self.request(0x0500, b"\x00"))
        wrong = hmac.new(bytes(64), frame, hashlib.sha256).digest()
        self.assertEqual(meter.feed(wrong), [])
        self.assertIn("garbage", meter.events.names())

    def test_load_profile_pages(self):
        meter = WaterMeter(dict(self.CONFIG, asleep=False))
        header = joined(meter.feed(self.request(0x860B, bytes.fromhex("0000 0001"))))
        self.assertEqual(header[15:-3], bytes.fromhex("0000 0007 000A"))
        capture = joined(meter.feed(self.request(0x8606, bytes.fromhex("0000 0001"))))
        self.assertEqual(capture[15:-3], bytes.fromhex("0000 0001 E001 04"))
        page = joined(meter.feed(self.request(0x8607, bytes.fromhex("0009 0009"))))
        self.assertEqual(page[15:-3], bytes.fromhex("0009 0001 09"))


if __name__ == "__main__":
    unittest.main()
