"""Self-tests of the Modbus simulator: framing checked against pymodbus,
the two framings on one stream, the device's answers and the fault knobs."""
import unittest

from pymodbus.utilities import computeCRC

from modbussim.device import Device
from modbussim.faults import Fault
from modbussim.frames import crc16, find_rtu_request, find_tcp_request, rtu_frame, tcp_frame
from modbussim.link import Link


def rtu(hex_text):
    body = bytes.fromhex(hex_text)
    return body + crc16(body).to_bytes(2, "little")


class Frames(unittest.TestCase):
    def test_crc_matches_pymodbus(self):
        for text in ("010300110002", "0A0A001300010032", "", "FF" * 40):
            data = bytes.fromhex(text)
            # pymodbus gives the CRC with its bytes in wire order.
            self.assertEqual(crc16(data).to_bytes(2, "little"), computeCRC(data).to_bytes(2, "big"))

    def test_rtu_request_sizes(self):
        self.assertEqual(find_rtu_request(rtu("010300110002")), 8)
        self.assertIsNone(find_rtu_request(rtu("010300110002")[:7]))
        self.assertEqual(find_rtu_request(rtu("01100000000204" + "11223344")), 13)
        # The meter's write carries no size: its shortest valid CRC ends it.
        self.assertEqual(find_rtu_request(rtu("030A00160003" + "11223344A55A55667788") + b"\x01"), 18)

    def test_an_rtu_read_from_address_0_is_not_taken_for_an_mbap_header(self):
        link = Link(Device(9), [], lambda *_: None)
        writes = link.feed(rtu("090400000009"))
        self.assertEqual(len(writes), 1)
        self.assertEqual(writes[0].data[:3], bytes.fromhex("090412"))
        self.assertEqual(find_tcp_request(tcp_frame(1, 9, bytes.fromhex("0400000009"))), 12)


class Answers(unittest.TestCase):
    def setUp(self):
        self.events = []
        self.device = Device(1, lambda name, fields: self.events.append((name, fields)))
        self.device.set("holding", 17, bytes.fromhex("0001E240"))
        self.faults = []
        self.link = Link(self.device, self.faults, lambda *_: None)

    def reply(self, request):
        return b"".join(w.data for w in self.link.feed(request))

    def test_both_framings_on_one_stream(self):
        stream = rtu("010300110002") + tcp_frame(1, 1, bytes.fromhex("0300110002"))
        writes = self.link.feed(stream[:5]) + self.link.feed(stream[5:])
        self.assertEqual([w.data for w in writes], [
            rtu_frame(1, bytes.fromhex("03040001E240")),
            tcp_frame(1, 1, bytes.fromhex("03040001E240"))])

    def test_refusals_are_exception_replies(self):
        self.assertEqual(self.reply(rtu("01030FFF0010")), rtu("018302"))
        self.assertEqual(self.reply(rtu("012B0E010000")), rtu("01AB01"))

    def test_other_units_get_no_answer(self):
        self.assertEqual(self.reply(rtu("020300110002")), b"")

    def test_writes_land_in_the_tables_and_are_echoed(self):
        self.assertEqual(self.reply(rtu("0105004AFF00")), rtu("0105004AFF00"))
        self.assertEqual(self.device.get("coil", 74, 1), b"\x01")
        self.assertEqual(self.reply(rtu("010A00110002" + "01312D00")), rtu("010A00110002"))
        self.assertEqual(self.device.get("holding", 17, 2), bytes.fromhex("01312D00"))
        self.assertIn(("write", {"kind": "meter", "address": 17, "count": 2, "hex": "01312D00"}), self.events)

    def test_fault_knobs(self):
        good = rtu_frame(1, bytes.fromhex("03040001E240"))
        request = rtu("010300110002")
        cases = [
            ("silence", []),
            ("exception:code=4", [rtu("018304")]),
            ("wrong_unit", [rtu_frame(2, bytes.fromhex("03040001E240"))]),
            ("bad_crc", [good[:-1] + bytes((good[-1] ^ 0x5A,))]),
            ("short:drop=2", [good[:-2]]),
            ("split:at=3", [good[:3], good[3:]]),
            ("few", [rtu_frame(1, bytes.fromhex("03020001"))]),
        ]
        for spec, expected in cases:
            with self.subTest(spec):
                self.faults[:] = [Fault.parse(spec + (",count=1" if ":" in spec else ":count=1"))]
                self.assertEqual([w.data for w in self.link.feed(request)], expected)
                self.assertEqual(self.reply(request), good)  # count=1: the next reply is sound

    def test_refuse_zeroes_a_write_echo(self):
        self.faults[:] = [Fault.parse("refuse:on=5")]
        self.assertEqual(self.reply(rtu("01050043FF00")), rtu("010500430000"))

    def test_bad_specs_are_refused(self):
        for spec in ("noise", "split:at=0", "silence:when=1"):
            with self.subTest(spec), self.assertRaises(ValueError):
                Fault.parse(spec)


if __name__ == "__main__":
    unittest.main()
