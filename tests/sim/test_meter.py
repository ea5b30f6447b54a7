"""Meter behaviour without I/O: services, block transfer, COSEM classes, faults."""
import unittest

from dlmssim import axdr, hdlc, security
from dlmssim.meter import Meter
from sim_client import CLOCK_LN, Client, DirectLine, HdlcLink, WrapperLink

PROFILE_LN = bytes((1, 0, 99, 1, 0, 255))
REGISTER_LN = bytes((1, 0, 1, 8, 0, 255))
CALENDAR_LN = bytes((0, 0, 13, 0, 0, 255))
IMAGE_LN = bytes((0, 0, 44, 0, 0, 255))


def profile_rows(n):
    return [[{"datetime": "2024-01-01T%02d:00:00" % h}, {"u32": 1000 + h}, {"u16": h}] for h in range(n)]


TABLE = {
    "meter": {"lls_password": "ABCDEFGH"},
    "objects": [
        {"class_id": 8, "ln": "0.0.1.0.0.255", "start": "2024-05-06T07:08:09"},
        {"class_id": 3, "ln": "1.0.1.8.0.255", "value": {"u32": 123456}, "scaler": -1, "unit": 30},
        {"class_id": 1, "ln": "0.0.96.1.0.255", "value": {"octets": ""}, "errors": {"get": {"2": 3}}},
        {"class_id": 7, "ln": "1.0.99.1.0.255", "capture_period": 3600,
         "capture_objects": [[8, "0.0.1.0.0.255", 2, 0], [3, "1.0.1.8.0.255", 2, 0], [1, "1.65.94.65.100.255", 2]],
         "rows": profile_rows(24)},
        {"class_id": 20, "ln": "0.0.13.0.0.255"},
        {"class_id": 18, "ln": "0.0.44.0.0.255", "block_size": 64},
    ],
}


def connected(link_kind="hdlc", faults=(), **settings):
    meter = Meter.from_table(TABLE, link_kind, faults, **settings)
    line = DirectLine(meter)
    link = HdlcLink(line, timeout=0.05) if link_kind == "hdlc" else WrapperLink(line, timeout=0.05)
    if link_kind == "hdlc":
        link.connect()
    client = Client(link, mechanism=1, password=b"ABCDEFGH")
    client.associate()
    return meter, line, link, client


def request(client, apdu):
    return client.link.exchange(apdu)


def get_apdu(class_id, ln, attr, access=b""):
    return (bytes((0xC0, 0x01, 0xC1)) + class_id.to_bytes(2, "big") + ln + bytes((attr,))
            + (b"\x01" + access if access else b"\x00"))


class Services(unittest.TestCase):
    def test_register_value_and_scaler_unit(self):
        _, _, _, client = connected()
        self.assertEqual(client.get(3, REGISTER_LN, 2), axdr.u32(123456).encode())
        self.assertEqual(client.get(3, REGISTER_LN, 3), bytes.fromhex("02020FFF161E"))

    def test_access_errors(self):
        _, _, _, client = connected()
        cases = {
            "forced read-write-denied": (get_apdu(1, bytes((0, 0, 96, 1, 0, 255)), 2), "C401C10103"),
            "object undefined": (get_apdu(1, bytes(6), 2), "C401C10104"),
            "class inconsistent": (get_apdu(1, REGISTER_LN, 2), "C401C10109"),
            "next without long get": (bytes.fromhex("C002C100000001"), "C402C10100000001 0110"),
            "unknown service": (bytes.fromhex("C5"), "D80102"),
        }
        for name, (apdu, reply) in cases.items():
            with self.subTest(name):
                self.assertEqual(request(client, apdu).hex().upper(), reply.replace(" ", ""))

    def test_requests_before_association_are_refused(self):
        meter = Meter.from_table(TABLE)
        link = HdlcLink(DirectLine(meter), timeout=0.05)
        link.connect()
        self.assertEqual(link.exchange(get_apdu(8, CLOCK_LN, 2)), b"\xD8\x00\x01")

    def test_counter_replay_across_associations(self):
        for mode, second_ok in (("association", True), ("persistent", False)):
            for policy in (0, 3):
                with self.subTest(mode=mode, policy=policy):
                    meter = Meter.from_table(TABLE, "wrapper", replay_check=mode)
                    line = DirectLine(meter)
                    options = dict(mechanism=5, policy=policy, ek=bytes(range(16)), ak=bytes(range(0xD0, 0xE0)))
                    Client(WrapperLink(line, timeout=0.05), **options).associate()
                    again = Client(WrapperLink(line, timeout=0.05), **options)
                    if second_ok:
                        again.associate()
                    else:
                        with self.assertRaises(PermissionError):
                            again.associate()

    def test_get_with_data_blocks_of_configured_size(self):
        meter, _, _, client = connected(block_size=40)
        buffer = client.get(7, PROFILE_LN, 2)
        rows = axdr.decode_all(buffer).value
        self.assertEqual(len(rows), 24)
        blocks = meter.events.find("get_block")
        self.assertEqual(blocks[-1]["last"], 1)
        self.assertEqual(len(blocks), -(-len(buffer) // 40))

    def test_lost_block_is_sent_again_and_bad_numbers_abort(self):
        _, _, _, client = connected(block_size=40)
        first = request(client, get_apdu(7, PROFILE_LN, 2))
        self.assertEqual(first[:8], bytes.fromhex("C402C10000000001"))
        second = request(client, bytes.fromhex("C002C100000001"))
        again = request(client, bytes.fromhex("C002C100000001"))
        self.assertEqual(second, again)
        self.assertEqual(request(client, bytes.fromhex("C002C100000009"))[-2:], bytes((1, 19)))

    def test_get_with_list(self):
        _, _, _, client = connected()
        apdu = (bytes.fromhex("C003C102") + (3).to_bytes(2, "big") + REGISTER_LN + b"\x02\x00"
                + (1).to_bytes(2, "big") + bytes(6) + b"\x02\x00")
        self.assertEqual(request(client, apdu).hex().upper(), "C403C102" + "0006" + "0001E240" + "0104")

    def test_set_normal_and_by_blocks(self):
        meter, _, _, client = connected()
        value = axdr.u32(7).encode()
        desc = (3).to_bytes(2, "big") + REGISTER_LN + b"\x02\x00"
        self.assertEqual(request(client, b"\xC1\x01\xC1" + desc + value), b"\xC5\x01\xC1\x00")
        self.assertEqual(client.get(3, REGISTER_LN, 2), value)
        big = axdr.array([axdr.structure(axdr.octets(b"season%02d" % i), axdr.octets(bytes(12)),
                                         axdr.octets(b"week01")) for i in range(20)]).encode()
        cal = (20).to_bytes(2, "big") + CALENDAR_LN + b"\x07\x00"
        parts = [big[i:i + 200] for i in range(0, len(big), 200)]
        first = b"\xC1\x02\xC1" + cal + b"\x00" + (1).to_bytes(4, "big") + axdr.encode_length(200) + parts[0]
        self.assertEqual(request(client, first), bytes.fromhex("C502C100000001"))
        for n, part in enumerate(parts[1:], start=2):
            last = n == len(parts)
            reply = request(client, bytes((0xC1, 0x03, 0xC1, 0xFF if last else 0)) + n.to_bytes(4, "big")
                            + axdr.encode_length(len(part)) + part)
            expected = bytes.fromhex("C503C100") + n.to_bytes(4, "big") if last else bytes.fromhex("C502C1") + n.to_bytes(4, "big")
            self.assertEqual(reply, expected)
        self.assertEqual(client.get(20, CALENDAR_LN, 7), big)
        self.assertEqual([e["number"] for e in meter.events.find("set_block")], list(range(1, len(parts) + 1)))

    def test_set_type_mismatch_and_action(self):
        _, _, _, client = connected()
        desc = (3).to_bytes(2, "big") + REGISTER_LN + b"\x02\x00"
        self.assertEqual(request(client, b"\xC1\x01\xC1" + desc + axdr.u16(1).encode()), b"\xC5\x01\xC1\x0C")
        reset = b"\xC3\x01\xC1" + (3).to_bytes(2, "big") + REGISTER_LN + b"\x01\x01" + axdr.i8(0).encode()
        self.assertEqual(request(client, reset), b"\xC7\x01\xC1\x00\x00")
        self.assertEqual(client.get(3, REGISTER_LN, 2), axdr.u32(0).encode())


class ProfileGeneric(unittest.TestCase):
    def rows(self, client, access):
        return [tuple(v.value for v in row.value) for row in axdr.decode_all(client.get(7, PROFILE_LN, 2, access)).value]

    def test_selective_access(self):
        _, _, _, client = connected()
        clock_column = axdr.structure(axdr.u16(8), axdr.octets(CLOCK_LN), axdr.i8(2), axdr.u16(0))
        by_date = b"\x01" + axdr.structure(clock_column, axdr.from_json({"datetime": "2024-01-01T05:00:00"}),
                                           axdr.from_json({"datetime": "2024-01-01T07:00:00"}), axdr.array([])).encode()
        self.assertEqual([r[1] for r in self.rows(client, by_date)], [1005, 1006, 1007])
        counter_column = axdr.structure(axdr.u16(1), axdr.octets(bytes((1, 65, 94, 65, 100, 255))), axdr.i8(2), axdr.u16(0))
        by_index = b"\x01" + axdr.structure(counter_column, axdr.u32(5), axdr.u32(9), axdr.array([])).encode()
        self.assertEqual(bytes.fromhex("010204020412000109060141 5E4164FF0F02120000060000000506000000090100".replace(" ", "")),
                         by_index)
        self.assertEqual([r[2] for r in self.rows(client, by_index)], [5, 6, 7, 8, 9])
        columns = b"\x01" + axdr.structure(clock_column, axdr.from_json({"datetime": "2024-01-01T00:00:00"}),
                                           axdr.from_json({"datetime": "2024-01-01T01:00:00"}),
                                           axdr.array([counter_column])).encode()
        self.assertEqual(self.rows(client, columns), [(0,), (1,)])
        by_entry = b"\x02" + axdr.structure(axdr.u32(23), axdr.u32(0), axdr.u16(2), axdr.u16(0)).encode()
        self.assertEqual(self.rows(client, by_entry), [(1022, 22), (1023, 23)])

    def test_entries_in_use_and_capture(self):
        _, _, _, client = connected()
        self.assertEqual(client.get(7, PROFILE_LN, 7), axdr.u32(24).encode())
        capture = b"\xC3\x01\xC1" + (7).to_bytes(2, "big") + PROFILE_LN + b"\x02\x01" + axdr.i8(0).encode()
        self.assertEqual(request(client, capture), b"\xC7\x01\xC1\x00\x00")
        self.assertEqual(client.get(7, PROFILE_LN, 7), axdr.u32(25).encode())


class ImageTransfer(unittest.TestCase):
    def action(self, client, method, params):
        return request(client, b"\xC3\x01\xC1" + (18).to_bytes(2, "big") + IMAGE_LN + bytes((method, 1)) + params.encode())

    def test_transfer_verify_activate(self):
        meter, _, _, client = connected()
        image = bytes(range(256)) * 3 + b"tail"
        self.assertEqual(self.action(client, 2, axdr.structure(axdr.u32(0), axdr.octets(image[:64])))[3], 2)
        self.assertEqual(self.action(client, 1, axdr.structure(axdr.octets(b"FW-1"), axdr.u32(len(image))))[3], 0)
        for n in range(0, len(image) // 64 + 1):
            if n == 5:
                continue                                   # leave a hole
            reply = self.action(client, 2, axdr.structure(axdr.u32(n), axdr.octets(image[n * 64:(n + 1) * 64])))
            self.assertEqual(reply[3], 0, n)
        self.assertEqual(client.get(18, IMAGE_LN, 4), axdr.u32(5).encode())
        self.action(client, 2, axdr.structure(axdr.u32(5), axdr.octets(image[320:384])))
        self.assertEqual(client.get(18, IMAGE_LN, 4), axdr.u32(13).encode())
        self.assertEqual(self.action(client, 3, axdr.i8(0))[3], 0)
        self.assertEqual(client.get(18, IMAGE_LN, 6), axdr.enum(3).encode())
        self.assertEqual(self.action(client, 4, axdr.i8(0))[3], 0)
        self.assertEqual(client.get(18, IMAGE_LN, 6), axdr.enum(6).encode())
        self.assertEqual(meter.table.find(IMAGE_LN).image(), image)

    def test_asynchronous_verification(self):
        table = dict(TABLE, objects=[{"class_id": 18, "ln": "0.0.44.0.0.255", "block_size": 4,
                                      "verify": "async", "pending_reads": 2}])
        meter = Meter.from_table(table, "wrapper", lls_password="ABCDEFGH")
        client = Client(WrapperLink(DirectLine(meter), timeout=0.05), mechanism=1, password=b"ABCDEFGH")
        client.associate()
        self.action(client, 1, axdr.structure(axdr.octets(b"X"), axdr.u32(4)))
        self.action(client, 2, axdr.structure(axdr.u32(0), axdr.octets(b"abcd")))
        self.assertEqual(self.action(client, 3, axdr.i8(0))[3], 2)            # temporary failure
        statuses = [axdr.decode_all(client.get(18, IMAGE_LN, 6)).value for _ in range(4)]
        self.assertEqual(statuses, [2, 2, 3, 3])


class Faults(unittest.TestCase):
    def replies(self, fault):
        meter, line, link, client = connected(faults=[fault])
        line.writes.clear()
        try:
            frame_or_error = link.exchange(get_apdu(8, CLOCK_LN, 2))
        except (TimeoutError, ValueError) as err:
            frame_or_error = err
        return line.writes[-1], frame_or_error

    def test_link_faults_on_get_reply(self):
        expect_frames = {
            "bad_hcs:on=get": "HCS", "bad_fcs:on=get": "FCS",
        }
        for spec, _ in expect_frames.items():
            with self.subTest(spec):
                writes, result = self.replies(spec)
                self.assertIsInstance(result, TimeoutError)          # the client's scanner drops it
                with self.assertRaises(hdlc.FrameError):
                    hdlc.decode(writes[0].data)
        cases = {
            "wrong_client:on=get": lambda f: f.dest != b"\x21",
            "wrong_server:on=get": lambda f: f.src != b"\x03",
            "rr:on=get": lambda f: f.kind == "RR",
            "dm:on=get": lambda f: f.kind == "DM",
            "bad_llc:on=get": lambda f: f.info[:3] == b"\xE6\xE6\x00",
        }
        for spec, check in cases.items():
            with self.subTest(spec):
                writes, _ = self.replies(spec)
                self.assertEqual(len(writes), 1)
                self.assertTrue(check(hdlc.decode(writes[0].data)))

    def test_silence_garbage_split_and_stale(self):
        writes, result = self.replies("silence:on=get")
        self.assertEqual(writes, [])
        writes, result = self.replies("garbage:on=get,bytes=0102037E")
        self.assertEqual(writes[0].data[:4], bytes.fromhex("0102037E"))
        self.assertEqual(result[:4], bytes.fromhex("C401C100"))
        writes, result = self.replies("split:on=get,parts=4,gap_ms=5")
        self.assertEqual(len(writes), 4)
        self.assertEqual(result[:4], bytes.fromhex("C401C100"))
        writes, _ = self.replies("stale:on=get")
        self.assertEqual(hdlc.decode(writes[0].data).info[3], 0x61)        # the AARE again
        self.assertEqual(hdlc.decode(writes[1].data).info[3:5], bytes.fromhex("C401"))
        self.assertGreater(writes[1].gap_s, 0)

    def test_nth_and_count(self):
        meter, line, link, client = connected(faults=["silence:on=get,nth=2,count=2"])
        outcomes = []
        for _ in range(4):
            try:
                link.exchange(get_apdu(8, CLOCK_LN, 2))
                outcomes.append("reply")
            except TimeoutError:
                outcomes.append("silence")
                link.nr = (link.nr + 1) % 8
        self.assertEqual(outcomes, ["reply", "silence", "silence", "reply"])

    def test_repeated_frame_gets_the_same_reply(self):
        meter, line, link, client = connected(faults=["silence:on=get"])
        frame = hdlc.Frame(b"\x03", b"\x21", hdlc.i_control(link.ns, link.nr), b"\xE6\xE6\x00" + get_apdu(8, CLOCK_LN, 2))
        line.write(frame.encode())
        self.assertEqual(line.read(0), b"")
        line.write(frame.encode())                                      # retransmission
        self.assertEqual(hdlc.decode(line.read(0)).info[3:5], bytes.fromhex("C401"))

    def test_wrapper_faults(self):
        meter, line, link, client = connected("wrapper", faults=["wrong_server:on=get"])
        with self.assertRaises(ValueError):
            link.exchange(get_apdu(8, CLOCK_LN, 2))


class Interoperability(unittest.TestCase):
    """Behaviours of meters beyond the defaults, as the standards allow them."""
    KEYS = dict(ek=bytes(range(16)), ak=bytes(range(0xD0, 0xE0)))

    def ciphered(self, **settings):
        meter = Meter.from_table(TABLE, "wrapper", **settings)
        return meter, Client(WrapperLink(DirectLine(meter), timeout=0.05), mechanism=5, policy=3, **self.KEYS)

    def test_aare_rejected_with_a_provider_diagnostic(self):
        for setting, result, source in (("provider:2:1", 2, 0xA2), ("user:1:13", 1, 0xA1)):
            with self.subTest(setting):
                meter, client = self.ciphered(aare_reject=setting)
                aare = client.link.exchange(client.aarq())
                elements = client._elements(aare[2:])
                self.assertEqual(elements[0xA2], bytes((2, 1, result)))
                self.assertEqual(elements[0xA3], bytes((source, 3, 2, 1, int(setting.split(":")[2]))))

    def test_stale_counter_in_the_aarq_answered_by_an_exception_response(self):
        meter, client = self.ciphered(client_counter_floor=100, counter_error_reply="exception")
        self.assertEqual(client.link.exchange(client.aarq()), bytes.fromhex("D80106"))
        client.counter = 200
        client.associate()

    def test_general_glo_replies_carry_the_title_they_are_ciphered_under(self):
        for title in ("", "4142434445464748"):
            with self.subTest(title=title):
                meter, client = self.ciphered(general_glo=True, reply_title=title)
                client.associate()
                reply = client.link.exchange(client.protect(0xC8, get_apdu(3, REGISTER_LN, 2)))
                self.assertEqual(reply[:2], b"\xDB\x08")
                sent_title = reply[2:10]
                self.assertEqual(sent_title, bytes.fromhex(title) if title else meter.keys.system_title)
                self.assertEqual(reply[10], len(reply) - 11)
                _, _, plain = security.unprotect(reply[11:], self.KEYS["ek"], self.KEYS["ak"], sent_title)
                self.assertEqual(plain, bytes.fromhex("C401C100") + axdr.u32(123456).encode())

    def test_weekday_checked_on_clock_set_and_range(self):
        _, _, _, client = connected(check_weekday=True)
        head = bytes.fromhex("C101C1 0008 0000010000FF 02 00 090C 07E80305")
        tail = bytes.fromhex("0A000000 8000 00")
        for weekday, result in ((2, "00"), (0xFF, "00"), (3, "FA"), (9, "FA")):
            with self.subTest(weekday=weekday):
                reply = request(client, head + bytes((weekday,)) + tail)
                self.assertEqual(reply.hex().upper(), "C501C1" + result)
        # a range from Tuesday 2024-01-02 given as 3 (Sunday = 1) is refused
        def by_range(weekday):
            low = bytes.fromhex("07E80102") + bytes((weekday,)) + bytes.fromhex("00000000 8000 00")
            high = bytes.fromhex("07E80102 FF 17000000 8000 00")
            access = (b"\x01\x02\x04\x02\x04\x12\x00\x08\x09\x06" + CLOCK_LN + b"\x0F\x02\x12\x00\x00"
                      + b"\x09\x0C" + low + b"\x09\x0C" + high + b"\x01\x00")
            return request(client, get_apdu(7, PROFILE_LN, 2, access))
        self.assertEqual(by_range(2)[:4], bytes.fromhex("C401C100"))
        self.assertEqual(by_range(3).hex().upper(), "C401C101FA")

    def test_information_field_longer_than_negotiated_is_rejected(self):
        meter, line, link, client = connected(max_info_rx=128)
        link.send(hdlc.i_control(link.ns, link.nr), b"\xE6\xE6\x00" + bytes(200))
        self.assertEqual(link.receive().kind, "FRMR")
        self.assertEqual(meter.events.find("frame_too_long"), [{"size": 203, "max": 128}])


class HdlcLinkLayer(unittest.TestCase):
    def test_addressing_forms_and_parameters(self):
        meter = Meter.from_table(TABLE, max_info_tx=256)
        line = DirectLine(meter)
        for server in (b"\x03", bytes.fromhex("0223"), bytes.fromhex("00020023")):
            with self.subTest(server=server.hex()):
                ua = HdlcLink(line, server=server, timeout=0.05).connect()
                self.assertEqual((ua.kind, ua.src, ua.dest), ("UA", server, b"\x21"))
                self.assertEqual(hdlc.decode_parameters(ua.info), {5: 256, 6: 522, 7: 1, 8: 1})
        no_params = HdlcLink(line, timeout=0.05).connect(b"")
        self.assertEqual(hdlc.decode_parameters(no_params.info), {5: 128, 6: 128, 7: 1, 8: 1})
        with self.assertRaises(TimeoutError):
            HdlcLink(line, server=b"\x05", timeout=0.05).connect()
        # A meter of several parts also answers each part's logical address.
        parts = DirectLine(Meter.from_table(TABLE, physical_address=0x3FFF, part_logical_addresses=[0x3FFE]))
        for server in ("0002FEFF", "FEFCFEFF"):
            ua = HdlcLink(parts, server=bytes.fromhex(server), timeout=0.05).connect()
            self.assertEqual(ua.src, bytes.fromhex(server))
        with self.assertRaises(TimeoutError):
            HdlcLink(parts, server=bytes.fromhex("FEFAFEFF"), timeout=0.05).connect()
        short = Meter.from_table(TABLE, ua_params=False)
        self.assertEqual(HdlcLink(DirectLine(short), timeout=0.05).connect().encode(),
                         bytes.fromhex("7EA00721037301407E"))

    def test_disc_then_dm_for_frames_outside_a_connection(self):
        meter, line, link, client = connected()
        self.assertEqual(link.disconnect().kind, "UA")
        self.assertEqual(link.disconnect().kind, "DM")
        with self.assertRaises(ValueError):
            link.exchange(get_apdu(8, CLOCK_LN, 2))                  # DM, not an I-frame

    def test_segmented_reply_and_segmented_request(self):
        meter, line, link, client = connected(segment_replies=True, max_info_tx=128, max_pdu=2048)
        link.send(hdlc.i_control(link.ns, link.nr), b"\xE6\xE6\x00" + get_apdu(7, PROFILE_LN, 2))
        info = b""
        first = link.receive()
        link.send(first.ns << 5 | hdlc.RR | hdlc.POLL_FINAL)    # N(R) names it again: lost on the way
        self.assertEqual(link.receive(), first)
        frame = first
        while True:
            info += frame.info
            if not frame.segmented:
                break
            self.assertEqual(len(frame.info), 128)
            link.send(((frame.ns + 1) % 8) << 5 | hdlc.RR | hdlc.POLL_FINAL)
            frame = link.receive()
        self.assertEqual(info[3:5], bytes.fromhex("C401"))
        self.assertEqual(len(axdr.decode_all(info[7:]).value), 24)
        # a request in two segments: the meter acknowledges the first with RR
        link.ns, link.nr = (frame.ns + 1) % 8, (frame.ns + 1) % 8
        apdu = b"\xE6\xE6\x00" + get_apdu(8, CLOCK_LN, 2)
        line.write(hdlc.Frame(b"\x03", b"\x21", hdlc.i_control(link.ns, link.nr), apdu[:8], True).encode())
        self.assertEqual(link.receive().kind, "RR")
        line.write(hdlc.Frame(b"\x03", b"\x21", hdlc.i_control(link.ns + 1, link.nr), apdu[8:]).encode())
        self.assertEqual(link.receive().info[3:5], bytes.fromhex("C401"))

    def test_gateway_prefix(self):
        meter = Meter.from_table(TABLE, "wrapper", gateway_address="1234567890")
        line = DirectLine(meter)
        link = WrapperLink(line, timeout=0.05)
        prefix = b"\xE6\x00\x0A1234567890"
        aarq = Client(link, mechanism=1, password=b"ABCDEFGH").aarq()
        reply = link.exchange(prefix + aarq)
        self.assertEqual(reply[:13], b"\xE7\x00\x0A1234567890")
        self.assertEqual(reply[13], 0x61)
        with self.assertRaises(TimeoutError):
            link.exchange(b"\xE6\x00\x0A0000000000" + aarq)


if __name__ == "__main__":
    unittest.main()
