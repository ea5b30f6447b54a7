"""A scripted client associates with the simulator and reads the clock over a pty and TCP."""
import datetime
import time
import unittest

from dlmssim import axdr
from dlmssim.simulator import Simulator
from sim_client import CLOCK_LN, Client, HdlcLink, PtyLine, TcpLine, WrapperLink

EK = bytes.fromhex("000102030405060708090A0B0C0D0E0F")
AK = bytes.fromhex("D0D1D2D3D4D5D6D7D8D9DADBDCDDDEDF")
TABLE = {
    "meter": {"lls_password": "ABCDEFGH", "ek": EK.hex(), "ak": AK.hex()},
    "objects": [{"class_id": 8, "ln": "0.0.1.0.0.255", "start": "2024-05-06T07:08:09"}],
}


def clock_value(data: bytes) -> datetime.datetime:
    value = axdr.decode_all(data)
    return axdr.decode_datetime(value.value)


def open_line(sim):
    return PtyLine(sim.pty_path) if sim.transport == "pty" else TcpLine(sim.port)


class ClockRead(unittest.TestCase):
    """LLS and HLS-GMAC policy 3 over every transport and link."""
    CASES = [("pty", "hdlc"), ("tcp", "hdlc"), ("tcp", "wrapper")]
    CLIENTS = {
        "LLS": dict(mechanism=1, policy=0, password=b"ABCDEFGH"),
        "HLS-GMAC policy 3": dict(mechanism=5, policy=3, ek=EK, ak=AK),
    }

    def test_association_and_clock_read(self):
        for transport, link_kind in self.CASES:
            for name, options in self.CLIENTS.items():
                with self.subTest(transport=transport, link=link_kind, client=name), \
                        Simulator(TABLE, transport, link_kind) as sim:
                    line = open_line(sim)
                    try:
                        if link_kind == "hdlc":
                            link = HdlcLink(line)
                            self.assertEqual(link.connect().kind, "UA")
                        else:
                            link = WrapperLink(line)
                        client = Client(link, **options)
                        client.associate()
                        when = clock_value(client.get(8, CLOCK_LN, 2))
                        self.assertLess(abs((when - datetime.datetime(2024, 5, 6, 7, 8, 9)).total_seconds()), 5)
                        if link_kind == "hdlc":
                            self.assertEqual(link.disconnect().kind, "UA")
                    finally:
                        line.close()
                    if options["mechanism"] == 5:
                        self.assertEqual(sim.events.find("hls_pass3")[0]["accepted"], 1)

    def test_wrong_lls_password_is_rejected_with_authentication_failure(self):
        with Simulator(TABLE, "tcp", "wrapper") as sim:
            line = open_line(sim)
            try:
                with self.assertRaisesRegex(PermissionError, "diagnostic 13"):
                    Client(WrapperLink(line), mechanism=1, password=b"wrongpw!").associate()
            finally:
                line.close()

    def test_replayed_invocation_counter_is_refused(self):
        with Simulator(TABLE, "tcp", "wrapper") as sim:
            line = open_line(sim)
            try:
                client = Client(WrapperLink(line), mechanism=5, policy=3, ek=EK, ak=AK)
                client.associate()
                client.get(8, CLOCK_LN, 2)
                client.counter -= 1                      # reuse the last counter
                request = bytes.fromhex("C001C10008") + CLOCK_LN + b"\x02\x00"
                self.assertEqual(client.link.exchange(client.protect(0xC8, request)), b"\xD8\x01\x06")
            finally:
                line.close()


class ModeE(unittest.TestCase):
    def test_sign_on_at_300_then_hdlc_at_9600(self):
        with Simulator(TABLE, "pty", mode_e=True) as sim:
            line = PtyLine(sim.pty_path)
            try:
                line.set_baud(300, 7, parity=True)
                line.write(b"/?!\r\n")
                ident = b""
                deadline = time.monotonic() + 3
                while not ident.endswith(b"\r\n") and time.monotonic() < deadline:
                    ident += line.read(0.1)
                self.assertEqual(ident, b"/ABC5\\2MT1234\r\n")
                line.write(b"\x06252\r\n")
                sim.events.wait_for("meter_baud", baud=9600)
                line.set_baud(9600)
                sim.events.wait_for("line", baud=9600)
                link = HdlcLink(line)
                self.assertEqual(link.connect().kind, "UA")
                Client(link, mechanism=1, password=b"ABCDEFGH").associate()
            finally:
                line.close()
            self.assertEqual(sim.events.find("sign_on")[0]["baud"], 300)
            self.assertEqual(sim.events.find("ack")[0], {"baud": 300, "option": "252"})

    def test_hdlc_before_the_sign_on_gets_no_answer(self):
        with Simulator(TABLE, "pty", mode_e=True) as sim:
            line = PtyLine(sim.pty_path)
            try:
                line.set_baud(300, 7, parity=True)
                link = HdlcLink(line, timeout=0.3)
                with self.assertRaises(TimeoutError):
                    link.connect()
            finally:
                line.close()


class Pacing(unittest.TestCase):
    def test_replies_take_their_wire_time(self):
        with Simulator(TABLE, "pty", pace=True, link_baud=1200) as sim:
            line = PtyLine(sim.pty_path)
            try:
                line.set_baud(1200)
                sim.events.wait_for("line", baud=1200)
                link = HdlcLink(line)
                link.connect()
                started = time.monotonic()
                Client(link, mechanism=1, password=b"ABCDEFGH").associate()
                elapsed = time.monotonic() - started
            finally:
                line.close()
            aare_bytes = sim.events.find("frame_tx")[-1]["size"]
            self.assertGreaterEqual(elapsed, aare_bytes * 10 / 1200.0 * 0.9)


if __name__ == "__main__":
    unittest.main()
