"""Self-tests of the DL/T 645 meter simulator: requests written out byte by
byte from the frame layout, answers checked byte by byte."""
import unittest

from dlmssim.meter import EventLog
from dlt645sim.meter import Dlt645Meter

TABLE = {"meter": {"address": "112233445566", "password": "56341202"}, "data": {"00010000": "12AB"}}


def frame(control, field, address="112233445566"):
    body = bytes([0x68]) + bytes.fromhex(address) + bytes([0x68, control, len(field)]) + \
        bytes((b + 0x33) & 0xFF for b in field)
    return body + bytes([sum(body) & 0xFF, 0x16])


class Dlt645MeterTest(unittest.TestCase):
    def setUp(self):
        self.meter = Dlt645Meter(TABLE, events=EventLog())

    def answer(self, request):
        return b"".join(w.data for w in self.meter.feed(request))

    def test_read_data_echoes_the_identifier_then_the_value(self):
        out = self.answer(frame(0x11, bytes([0x00, 0x00, 0x01, 0x00])))
        self.assertEqual(out, bytes([0xFE] * 4) + frame(0x91, bytes([0x00, 0x00, 0x01, 0x00, 0x12, 0xAB])))

    def test_unknown_identifier_and_wrong_password_are_abnormal(self):
        self.assertEqual(self.answer(frame(0x11, bytes([0x09, 0x09, 0x09, 0x09])))[4:], frame(0xD1, b"\x02"))
        write = bytes([0x01, 0x01, 0x00, 0x04]) + bytes(4) + bytes(4) + b"\x01"
        self.assertEqual(self.answer(frame(0x14, write))[4:], frame(0xD4, b"\x04"))

    def test_write_with_the_password_stores_the_value(self):
        write = bytes([0x01, 0x01, 0x00, 0x04, 0x56, 0x34, 0x12, 0x02, 0, 0, 0, 0, 0x99])
        self.assertEqual(self.answer(frame(0x14, write))[4:], frame(0x94, b""))
        self.assertEqual(self.answer(frame(0x11, bytes([0x01, 0x01, 0x00, 0x04])))[4:],
                         frame(0x91, bytes([0x01, 0x01, 0x00, 0x04, 0x99])))

    def test_frames_not_for_this_meter_or_with_a_bad_sum_get_no_answer(self):
        self.assertEqual(self.answer(frame(0x11, bytes(4), address="665544332211")), b"")
        bad = bytearray(frame(0x11, bytes([0x00, 0x00, 0x01, 0x00])))
        bad[-2] ^= 1
        self.assertEqual(self.answer(bytes(bad)), b"")

    def test_read_address_answers_the_wildcard_and_frames_in_pieces(self):
        request = bytes([0xFE, 0xFE]) + frame(0x13, b"", address="AAAAAAAAAAAA")
        self.assertEqual(self.answer(request[:5]), b"")
        self.assertEqual(self.answer(request[5:])[4:], frame(0x93, bytes.fromhex("112233445566")))


if __name__ == "__main__":
    unittest.main()
