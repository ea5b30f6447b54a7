"""Frame codec of the simulator against the public reference frames."""
import unittest

from dlmssim import hdlc, wrapper
from dlmssim.hdlc import Frame

REFERENCE_FRAMES = {
    "SNRM 2-byte server address": "7EA00802232193BD647E",
    "short UA": "7EA00721037301407E",
    "SNRM 4-byte server address": "7EA00A00020023219318717E",
    "SNRM default parameters": "7EA0200321937DD981801405020 20A0602020A07040000000108040000000 13B697E",
    "DISC": "7EA00703215303C77E",
    "first I-frame": "7EA019032110 7FDA E6E600C001C1000800000100 00FF0200 601A7E",
    "second I-frame": "7EA019032132 6FD8 E6E600C001C1000800000100 00FF0200 601A7E",
}


def ref(name):
    return bytes.fromhex(REFERENCE_FRAMES[name].replace(" ", ""))


class ReferenceFrames(unittest.TestCase):
    def test_crc_check_value(self):
        self.assertEqual(hdlc.crc16_x25(b"123456789"), 0x906E)

    def test_reference_frames_decode_and_encode_byte_for_byte(self):
        for name in REFERENCE_FRAMES:
            with self.subTest(name):
                raw = ref(name)
                self.assertEqual(hdlc.decode(raw).encode(), raw)

    def test_fields_of_reference_frames(self):
        snrm = hdlc.decode(ref("SNRM 4-byte server address"))
        self.assertEqual((snrm.dest, snrm.src, snrm.kind), (bytes.fromhex("00020023"), b"\x21", "SNRM"))
        self.assertEqual(hdlc.decode_address(snrm.dest), (1, 0x11))
        self.assertEqual(hdlc.server_address(1, 0x11, 4), snrm.dest)
        self.assertEqual(hdlc.server_address(1, 0x11, 2), bytes.fromhex("0223"))
        ua = hdlc.decode(ref("short UA"))
        self.assertEqual((ua.kind, ua.info), ("UA", b""))
        second = hdlc.decode(ref("second I-frame"))
        self.assertEqual((second.kind, second.ns, second.nr), ("I", 1, 1))

    def test_snrm_parameter_field(self):
        params = hdlc.decode_parameters(hdlc.decode(ref("SNRM default parameters")).info)
        self.assertEqual(params, {5: 522, 6: 522, 7: 1, 8: 1})
        self.assertEqual(hdlc.encode_parameters(params), bytes.fromhex("818014050202 0A0602020A0704000000010804 00000001".replace(" ", "")))

    def test_bad_check_sequences_are_refused(self):
        for position, what in ((7, "HCS"), (-3, "FCS")):
            with self.subTest(what):
                raw = bytearray(ref("first I-frame"))
                raw[position] ^= 0x01
                with self.assertRaises(hdlc.FrameError):
                    hdlc.decode(bytes(raw))


class Scanner(unittest.TestCase):
    def test_stream_cases(self):
        good, disc = ref("first I-frame"), ref("DISC")
        broken = bytearray(disc)
        broken[-2] ^= 0xFF
        cases = {
            "garbage before": ([b"\x00\x13\x7E\xFF" + good], [good]),
            "split over reads": ([good[:4], good[4:11], good[11:]], [good]),
            "two frames in one read": ([good + disc], [good, disc]),
            "bad FCS then good": ([bytes(broken) + good], [good]),
            "incomplete kept": ([good[:-1]], []),
        }
        for name, (chunks, expected) in cases.items():
            with self.subTest(name):
                scanner = hdlc.FrameScanner()
                frames = []
                for chunk in chunks:
                    frames += scanner.feed(chunk)
                self.assertEqual([f.encode() for f in frames], expected)

    def test_segmentation_bit_round_trips(self):
        frame = Frame(b"\x21", b"\x03", hdlc.i_control(0, 0), b"\xE6\xE7\x00" + bytes(10), segmented=True)
        raw = frame.encode()
        self.assertEqual(raw[1] & 0x08, 0x08)
        self.assertTrue(hdlc.decode(raw).segmented)


class Wrapper(unittest.TestCase):
    def test_header_and_reassembly(self):
        frame = wrapper.WrapperFrame(1, 1, bytes(300))
        raw = frame.encode()
        self.assertEqual(raw[:8], bytes.fromhex("000100010001012C"))
        scanner = wrapper.WrapperScanner()
        self.assertEqual(scanner.feed(raw[:5]), [])
        self.assertEqual(scanner.feed(raw[5:200]), [])
        self.assertEqual(scanner.feed(raw[200:]), [frame])


if __name__ == "__main__":
    unittest.main()
