"""The Mirath NG Plus meter of the ABNT simulator's table answers the three
parameter reads (0x21 current, 0x22 previous, 0x51 with mass memory) with
one 258-byte parameter frame for the data 00 g, g being any channel group 0
to 3, and remembers the group for the next totalizer read."""
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SIM_DIR = os.path.join(HERE, "..", "sim")
sys.path.insert(0, SIM_DIR)

from abntsim import frames as f  # noqa: E402
from abntsim.meter import AbntMeter  # noqa: E402

TABLE = os.path.join(SIM_DIR, "tables", "mirath_ng_plus.json")
SERIAL = bytes.fromhex("12345678")


class ParameterReads(unittest.TestCase):
    def setUp(self):
        self.meter = AbntMeter(TABLE)

    def ask(self, code, payload=b""):
        return b"".join(w.data for w in self.meter.feed(f.command_frame(code, b"\x12\x05\xab", payload)))

    def test_every_read_and_group_answers_the_parameter_frame(self):
        # (code, reading time and date at bytes 5-10, current words at 74-76)
        reads = [(0x21, "102030060524", "000123"), (0x22, "000000010524", "000000"),
                 (0x51, "102030060524", "000123")]
        for code, clock, words in reads:
            for group in range(4):
                with self.subTest(code="%02X" % code, group=group):
                    reply = self.ask(code, bytes((0x00, group)))
                    self.assertEqual(len(reply), f.REPLY_BYTES)
                    self.assertTrue(f.crc_ok(reply))
                    self.assertEqual(reply[:5], bytes((code,)) + SERIAL)
                    self.assertEqual(reply[5:11].hex(), clock)
                    self.assertEqual(reply[74:77].hex(), words)
                    self.assertEqual(reply[147:149].hex(), "0201", "the version code picks the model")
                    self.assertEqual(reply[195:198], bytes((0x01, 0x02, 0x17)), "raw magnitude codes")

    def test_the_group_of_the_last_parameter_read_selects_the_totalizers(self):
        self.ask(0x51, b"\x00\x01")
        self.assertEqual(self.ask(0x23)[5:10].hex(), "0000000042")
        self.ask(0x22, b"\x00\x00")
        self.assertEqual(self.ask(0x23)[5:10].hex(), "1234567890")


if __name__ == "__main__":
    unittest.main()
