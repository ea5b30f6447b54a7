"""Self-tests of the ABNT meter simulator: answers, key exchange, blocks, faults, line."""
import hashlib
import hmac
import os
import select
import time
import unittest

from abntsim import frames as f
from abntsim.meter import AbntMeter
from abntsim.simulator import Simulator

SERIAL = bytes.fromhex("12345678")
KEY = bytes(range(32))
TABLE = {
    "meter": {"serial": "12345678", "key": KEY.hex(), "key_required": ["51"]},
    "answers": {
        "14": "0102030405",
        "21": {"blocks": ["AA", "BB", "CC"]},
        "51": "51",
        "98:R4C": "4C4C",
        "98:W20": {"ack": True},
        "98:41": "01",
        "22": {"occurrence": "12"},
        "98:RAB+00": "00000301",
        "98:RAB+01": {"sequence": ["02", "03"]},
    },
}


def reply_of(writes):
    data = b"".join(w.data for w in writes)
    return data


class Frames(unittest.TestCase):
    def test_crc_is_the_arc_catalogue_check(self):
        self.assertEqual(f.crc16(b"123456789"), 0xBB3D)

    def test_command_frame_sizes_and_crc_coverage(self):
        plain = f.command_frame(0x14, b"\x01\x02\x03", b"\x09")
        self.assertEqual(len(plain), 66)
        self.assertEqual(plain[:5], b"\x14\x01\x02\x03\x09")
        self.assertTrue(f.crc_ok(plain))
        prefixed = f.command_frame(0x14, b"\x01\x02\x03", b"\x09", serial=SERIAL)
        self.assertEqual(len(prefixed), 71)
        self.assertEqual(prefixed[:5], b"\x99" + SERIAL)
        self.assertEqual(prefixed[5:], plain, "the CRC covers the 64 bytes after the prefix only")

    def test_user_output_checks(self):
        eight = f.user_output_frame(8, bytes(range(1, 8)))
        x = 0
        for b in eight[:7]:
            x ^= b
        self.assertEqual(eight[7], 0xFF - x)
        self.assertTrue(f.crc_ok(f.user_output_frame(53, bytes(51))))


class Answers(unittest.TestCase):
    def setUp(self):
        self.meter = AbntMeter(TABLE)

    def ask(self, code, payload=b"", serial=None):
        return reply_of(self.meter.feed(f.command_frame(code, b"\x00\x00\x01", payload, serial)))

    def test_plain_answer_echoes_code_and_serial(self):
        reply = self.ask(0x14)
        self.assertEqual(len(reply), 258)
        self.assertTrue(f.crc_ok(reply))
        self.assertEqual(reply[:10], b"\x14" + SERIAL + bytes.fromhex("0102030405"))
        self.assertEqual(reply[10:256], bytes(246))

    def test_extended_echoes(self):
        cases = [(b"R\x4C", b"\x98" + SERIAL + b"R\x4C\x4C\x4C"),
                 (b"\x41", b"\x98" + SERIAL + b"\x41\x01")]
        for payload, start in cases:
            with self.subTest(payload=payload):
                self.assertEqual(self.ask(0x98, payload)[:len(start)], start)
        self.assertEqual(self.ask(0x98, b"W\x20"), bytes((f.ACK,)))

    def test_answers_by_argument_and_in_sequence(self):
        self.assertEqual(self.ask(0x98, b"R\xAB\x00")[5:11], b"R\xAB\x00\x00\x03\x01")
        self.assertEqual(self.ask(0x98, b"R\xAB\x01")[7], 0x02)
        self.assertEqual(self.ask(0x98, b"R\xAB\x01")[7], 0x03)
        self.assertEqual(self.ask(0x98, b"R\xAB\x01")[7], 0x03, "the last entry repeats")
        self.assertEqual(self.ask(0x98, b"R\xAB\x00")[9], 0x03, "the first frame's answer is unchanged")

    def test_unknown_command_and_occurrence(self):
        self.assertEqual(self.ask(0x77)[:5], b"\x39" + SERIAL)
        self.assertEqual(self.ask(0x22)[:6], b"\x40" + SERIAL + b"\x12")

    def test_blocks_follow_each_ack(self):
        self.assertEqual(self.ask(0x21)[5], 0xAA)
        self.assertEqual(reply_of(self.meter.feed(b"\x06"))[5], 0xBB)
        self.assertEqual(reply_of(self.meter.feed(b"\x06"))[5], 0xCC)
        self.assertEqual(reply_of(self.meter.feed(b"\x06")), b"", "no block left")

    def test_multipoint_prefix_is_honoured(self):
        self.assertEqual(self.ask(0x14, serial=SERIAL)[:1], b"\x14")
        self.assertEqual(self.ask(0x14, serial=b"\0\0\0\1"), b"", "another meter's frame is not answered")

    def test_noise_and_pieces_before_a_command(self):
        frame = f.command_frame(0x14)
        self.assertEqual(self.meter.feed(b"\x55\xFF" + frame[:30]), [])
        self.assertEqual(reply_of(self.meter.feed(frame[30:]))[:1], b"\x14")

    def test_key_exchange_with_hmac(self):
        self.assertEqual(self.ask(0x51)[:6], b"\x40" + SERIAL + b"\x36")
        self.assertEqual(self.ask(0x37, b"\x36")[:1], b"\x37")
        challenge = self.ask(0x13)[5:37]
        wrong = hmac.new(bytes(32), challenge, hashlib.sha256).digest()
        self.assertEqual(self.ask(0x11, wrong)[5], 0)
        self.assertEqual(self.ask(0x51)[5], 0x36, "a refused answer leaves the key required")
        challenge = self.ask(0x13)[5:37]
        mac = hmac.new(KEY, challenge, hashlib.sha256).digest()
        self.assertEqual(self.ask(0x11, mac)[5], 1)
        self.assertEqual(self.ask(0x51)[:6], b"\x51" + SERIAL + b"\x51")


class Faults(unittest.TestCase):
    def test_fault_kinds(self):
        cases = [
            ("silence:on=14", lambda r: r == b""),
            ("noise:on=14,bytes=0055", lambda r: r[:2] == b"\x00\x55" and r[2] == 0x14 and len(r) == 260),
            ("bad_crc", lambda r: len(r) == 258 and not f.crc_ok(r)),
            ("nak", lambda r: r == b"\x15"),
            ("wait", lambda r: r == b"\x10"),
            ("occurrence:code=37", lambda r: r[0] == 0x40 and r[5] == 0x37),
            ("echo:code=15", lambda r: r[0] == 0x15 and f.crc_ok(r)),
        ]
        for spec, check in cases:
            with self.subTest(spec=spec):
                meter = AbntMeter(TABLE, [spec])
                self.assertTrue(check(reply_of(meter.feed(f.command_frame(0x14)))))

    def test_split_and_nth(self):
        meter = AbntMeter(TABLE, ["split:parts=3,gap_ms=10,nth=2"])
        self.assertEqual(len(meter.feed(f.command_frame(0x14))), 1)
        writes = meter.feed(f.command_frame(0x14))
        self.assertEqual([len(w.data) for w in writes], [86, 86, 86])
        self.assertEqual(writes[1].gap_s, 0.01)
        self.assertEqual(writes[0].gap_s, 0.02, "the meter's turnaround comes first")

    def test_unknown_fault_is_refused(self):
        with self.assertRaises(ValueError):
            AbntMeter(TABLE, ["explode"])


class Line(unittest.TestCase):
    def test_pty_command_and_push(self):
        with Simulator(TABLE, "pty") as sim:
            fd = os.open(sim.pty_path, os.O_RDWR | os.O_NOCTTY)
            try:
                os.write(fd, f.command_frame(0x14))
                reply = read_exactly(fd, 258)
                self.assertEqual(reply[:1], b"\x14")
                pima = f.pima_frame(b"\x01\x02\x03\x04\x05", b"\x10\x20")
                sim.push(pima, parts=2)
                self.assertEqual(read_exactly(fd, len(pima)), pima)
                sim.events.wait_for("command", code="14")
            finally:
                os.close(fd)


def read_exactly(fd, n, timeout=5.0):
    data = b""
    deadline = time.monotonic() + timeout
    while len(data) < n and time.monotonic() < deadline:
        if select.select([fd], [], [], 0.1)[0]:
            data += os.read(fd, n - len(data))
    return data


if __name__ == "__main__":
    unittest.main()
