"""tvx.abnt.AbntCommand/AbntClientCommand from a Python gRPC client, through the
running server, against the ABNT meter simulator on a pty and on loopback TCP."""
import json
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "e2e"))
import e2e_table as t  # noqa: E402

KEY = bytes(range(0x40, 0x60)).hex().upper()
TABLE = {
    "meter": {"serial": "12345678", "key": KEY, "key_required": ["21"]},
    "answers": {
        "14": "0102030405",
        "21": "2122",
        "51": {"occurrence": "12"},
        "98:R41": "CD",
        "98:W20": "EF",
        "98:32": "77",
    },
}
TABLE_PATH = os.path.join(tempfile.mkdtemp(prefix="abnt-table-"), "table.json")
with open(TABLE_PATH, "w", encoding="utf-8") as fh:
    json.dump(TABLE, fh)

PHY_TIMEOUT, PHY_UNKNOWN = 1, 3
WAIT, ACK = 6, 7
NOT_IMPLEMENTED, CMD_NOT_ENABLED, INVALID_ADDRESS_MODE, INVALID_PAYLOAD, INVALID_CMD_TYPE = 4, 11, 22, 30, 31


def request(cmd_id, payload=None, cmd_type=0, password=None, retries=0, timeout=0, address_mode=0, phy=True,
            serial=None):
    def build(m, link):
        req = m.service.AbntClientRequest()
        if phy:
            req.phy.CopyFrom(link)
        s = req.abnt_settings
        s.reader_number = "000001"
        s.address_mode = address_mode
        s.number_of_retries = retries
        s.timeout_in_seconds = timeout
        if password is not None:
            s.password = password
        if serial is not None:
            s.meter_serial_number = serial
        req.cmd_params.cmd_id = cmd_id
        req.cmd_params.type = cmd_type
        if payload is not None:
            req.cmd_params.payload = payload
        return req
    return build


def frames(replies, member):
    return [r.std.__getattribute__(member).data for r in replies
            if r.WhichOneof("resp") == "std" and r.std.WhichOneof("resp") == member]


def sent_codes(case, replies, count):
    sent = frames(replies, "data_tx")
    case.assertEqual(len(sent), count, sent)
    for frame in sent:
        case.assertEqual(len(frame.split(" ")), 66, "a whole command frame per streamed frame")
    for reply in replies:
        if t.is_frame(reply):
            member = getattr(reply.std, reply.std.WhichOneof("resp"))
            case.assertEqual(member.protocol, "ABNT 14522")
    return [frame[:2] for frame in sent], sent


def check_plain_read(case, replies, events):
    codes, _ = sent_codes(case, replies, 1)
    case.assertEqual(codes, ["14"])
    received = "".join(frames(replies, "data_rx")).replace(" ", "")
    case.assertGreaterEqual(len(received), 2 * 258, "every byte received is streamed")
    case.assertIn("1412345678", received)
    value = replies[-1].data.value
    case.assertEqual(len(value), 502)
    case.assertEqual(value[:10], "0102030405")


def check_key_exchange(case, replies, events):
    codes, sent = sent_codes(case, replies, 5)
    case.assertEqual(codes, ["21", "37", "13", "11", "21"])
    case.assertEqual(sent[4], sent[0], "the command goes out again byte for byte")
    case.assertEqual(replies[-1].data.value[:4], "2122")
    case.assertIn("auth_ok", [name for name, _ in events])


def check_three_frames(case, replies, events):
    codes, _ = sent_codes(case, replies, 3)
    case.assertEqual(codes, ["14", "14", "14"])
    case.assertEqual(len([e for e in events if e[0] == "command"]), 3)


def check_multipoint(case, replies, events):
    sent = frames(replies, "data_tx")
    case.assertEqual(len(sent), 1)
    case.assertEqual(len(sent[0].split(" ")), 71)
    case.assertEqual(sent[0][:17], "99 12 34 56 78 14", "address prefix, then the command")
    case.assertEqual(replies[-1].data.value[:10], "0102030405")


def text_of(prefix, digits):
    def check(case, replies, events):
        value = replies[-1].data.value
        case.assertEqual(len(value), digits)
        case.assertEqual(value[:len(prefix)], prefix)
    return check


def reason(code, member="abnt_exception"):
    return t.Expect(result={"std.%s.result" % member: code})


ROWS = [
    t.Row("plain read streams its frames, then the data", "AbntClientCommand", request("14"),
          expect=t.Expect(frames=True, check=check_plain_read)),
    t.Row("key required: exchange, then the command again", "AbntClientCommand", request("21", password=KEY),
          expect=t.Expect(frames=True, check=check_key_exchange)),
    t.Row("silent meter with two retries", "AbntClientCommand", request("14", retries=2, timeout=1),
          sim=t.SimState(faults=["silence:on=14,count=0"]),
          expect=t.Expect(frames=True, result={"std.phy_exception.result": PHY_TIMEOUT}, check=check_three_frames)),
    t.Row("multipoint frames carry the address prefix", "AbntClientCommand",
          request("14", address_mode=1, serial="12345678"), expect=t.Expect(frames=True, check=check_multipoint)),
    t.Row("noise and a split answer", "AbntClientCommand", request("14"),
          sim=t.SimState(faults=["noise:on=14", "split:on=14,parts=5,gap_ms=20"]),
          expect=t.Expect(frames=True, check=check_plain_read)),
    t.Row("extended read of a sub-code", "AbntClientCommand", request("98", "4101", cmd_type=1),
          expect=t.Expect(check=text_of("41CD", 500))),
    t.Row("extended write of a sub-code", "AbntClientCommand", request("98", "2005", cmd_type=2),
          expect=t.Expect(check=text_of("EF", 498))),
    t.Row("0x98 with 0x32 first is sent whole", "AbntClientCommand", request("98", "3201"),
          expect=t.Expect(check=text_of("123456783277", 510))),
    t.Row("a lone ACK for an answer", "AbntClientCommand", request("14", retries=2, timeout=1),
          sim=t.SimState(faults=["ack:on=14"]), expect=reason(ACK)),
    t.Row("a lone WAIT for an answer", "AbntClientCommand", request("14", timeout=1),
          sim=t.SimState(faults=["wait:on=14"]), expect=reason(WAIT)),
    t.Row("command the meter lacks", "AbntClientCommand", request("77"), expect=reason(NOT_IMPLEMENTED)),
    t.Row("occurrence frame", "AbntClientCommand", request("51"), expect=reason(CMD_NOT_ENABLED)),
    t.Row("0x98 without payload", "AbntClientCommand", request("98"),
          expect=t.Expect(result={"std.abnt_exception.result": INVALID_PAYLOAD}, no_events=["command"])),
    t.Row("0x98 of unknown type", "AbntClientCommand", request("98", "4101"),
          expect=t.Expect(result={"std.abnt_exception.result": INVALID_CMD_TYPE}, no_events=["command"])),
    t.Row("command id beyond a byte", "AbntClientCommand", request("198"),
          expect=t.Expect(result={"std.abnt_exception.result": INVALID_PAYLOAD}, no_events=["command"])),
    t.Row("time-out beyond a byte", "AbntClientCommand", request("14", timeout=300),
          expect=t.Expect(result={"std.abnt_exception.result": INVALID_PAYLOAD}, no_events=["command"])),
    t.Row("address mode 2", "AbntClientCommand", request("14", address_mode=2),
          expect=t.Expect(result={"std.abnt_exception.result": INVALID_ADDRESS_MODE}, no_events=["command"])),
    t.Row("no frames unless asked", "AbntClientCommand", request("14"), send_callbacks=False,
          expect=t.Expect(frames=False, replies=1, check=text_of("0102030405", 502))),
    t.Row("no link named", "AbntClientCommand", request("14", phy=False), transports=("pty",),
          expect=t.Expect(frames=False, replies=1, result={"std.phy_exception.result": PHY_UNKNOWN})),
]


class AbntCommandService(t.TableCase):
    SERVICE = ("protocols.abnt_service_pb2_grpc", "AbntCommandStub")
    PROTO_DIRS = ["phy", "protocols"]
    MODULES = {"service": "protocols.abnt_service_pb2"}
    SIM = t.SimSpec([t.SIM_DIR + "/abnt_sim.py", "--table", TABLE_PATH])
    ROWS = ROWS


AbntCommandService.run_everywhere()

if __name__ == "__main__":
    t.main()
