"""tvx.dlt645.Dlt645Command/Dlt645ClientCommand from a Python gRPC client,
through the running server, against the DL/T 645 meter simulator on a pty
and on loopback TCP."""
import json
import os
import socket
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "e2e"))
import e2e_table as t  # noqa: E402

ADDRESS = "112233445566"
TABLE = {
    "meter": {"address": ADDRESS, "password": "56341202"},
    "data": {"00010000": "12AB", "04000101": ""},
}
TABLE_PATH = os.path.join(tempfile.mkdtemp(prefix="dlt645-table-"), "table.json")
with open(TABLE_PATH, "w", encoding="utf-8") as fh:
    json.dump(TABLE, fh)

READ_DATA, READ_ADDRESS, WRITE_DATA = 2, 4, 5
PHY_TIMEOUT, PHY_UNKNOWN = 1, 3
INVALID_METER_ADDRESS, INVALID_PAYLOAD, ABNORMAL, INVALID_PASSWORD, UNKNOWN_ERROR = 4, 5, 8, 11, 0


def request(kind, cmd_id=None, payload=None, address=ADDRESS, retries=1, timeout=1, password=None,
            operator=None, phy=True):
    def build(m, link):
        req = m.service.Dlt645ClientRequest()
        if phy:
            req.phy.CopyFrom(link)
        s = req.dlt645_settings
        s.meter_address = address
        s.number_of_retries = retries
        s.timeout_in_seconds = timeout
        if password is not None:
            s.password = password
        if operator is not None:
            s.operator_code = operator
        req.cmd_params.type = kind
        if cmd_id is not None:
            req.cmd_params.cmd_id = cmd_id
        if payload is not None:
            req.cmd_params.payload = payload
        return req
    return build


def frames(replies, member):
    return [getattr(r.std, member) for r in replies
            if r.WhichOneof("resp") == "std" and r.std.WhichOneof("resp") == member]


def sent(case, replies, count):
    out = frames(replies, "data_tx")
    case.assertEqual(len(out), count, [f.data for f in out])
    for f in out + frames(replies, "data_rx"):
        case.assertEqual(f.protocol, "DLT645")
    return [f.data for f in out]


def frame_text(control, field):
    """A command frame written out from the layout: 68 A 68 C L DATA+33 CS 16."""
    body = [0x68] + list(bytes.fromhex(ADDRESS)) + [0x68, control, len(field)] + [(b + 0x33) & 0xFF for b in field]
    return " ".join("%02X" % b for b in body + [sum(body) & 0xFF, 0x16])


def check_read(case, replies, events):
    out = sent(case, replies, 1)
    case.assertEqual(out[0], frame_text(0x11, [0x00, 0x00, 0x01, 0x00]))
    received = " ".join(f.data for f in frames(replies, "data_rx"))
    case.assertTrue(received.startswith("FE FE FE FE 68"), received)
    case.assertEqual(replies[-1].data.value, "12AB")


def check_write(case, replies, events):
    out = sent(case, replies, 1)
    # identifier, password, operator code, payload: each last byte first
    case.assertEqual(out[0], frame_text(0x14, [0x01, 0x01, 0x00, 0x04, 0x56, 0x34, 0x12, 0x02,
                                               0x04, 0x03, 0x02, 0x01, 0x99, 0x88]))
    case.assertEqual(replies[-1].data.value, "SUCCESS")
    case.assertIn(("written", {"di": "04000101", "value": "9988"}), events)


def value(text):
    return t.Expect(frames=True, result={"data.value": text})


def reason(code, **more):
    return t.Expect(result={"std.dlt645_exception.result": code}, **more)


def frames_sent(count):
    def check(case, replies, events):
        sent(case, replies, count)
    return check


ROWS = [
    t.Row("read data returns the data after the identifier", "Dlt645ClientCommand", request(READ_DATA, "00010000"),
          expect=t.Expect(frames=True, check=check_read)),
    t.Row("an answer holding only the identifier gives the empty text", "Dlt645ClientCommand",
          request(READ_DATA, "04000101"), expect=value("")),
    t.Row("write data carries the codes and answers SUCCESS", "Dlt645ClientCommand",
          request(WRITE_DATA, "04000101", "8899", password="02123456", operator="01020304"),
          expect=t.Expect(frames=True, check=check_write)),
    t.Row("write data without payload: nothing sent", "Dlt645ClientCommand", request(WRITE_DATA, "04000101"),
          expect=reason(INVALID_PAYLOAD, frames=False, no_events=["command"])),
    t.Row("write data with one hex digit: nothing sent", "Dlt645ClientCommand", request(WRITE_DATA, "04000101", "8"),
          expect=reason(INVALID_PAYLOAD, frames=False, no_events=["command"])),
    t.Row("write with a wrong password is the meter's abnormal answer", "Dlt645ClientCommand",
          request(WRITE_DATA, "04000101", "01", password="02999999", operator="01020304"),
          expect=reason(ABNORMAL, events=["write_refused"])),
    t.Row("unknown identifier is an abnormal answer", "Dlt645ClientCommand", request(READ_DATA, "0001FF00"),
          expect=reason(ABNORMAL)),
    t.Row("short password: nothing sent", "Dlt645ClientCommand", request(READ_DATA, "00010000", password="1234567"),
          expect=reason(INVALID_PASSWORD, no_events=["command"])),
    t.Row("address of 11 digits: nothing sent", "Dlt645ClientCommand", request(READ_DATA, "00010000",
                                                                                address="11223344556"),
          expect=reason(INVALID_METER_ADDRESS, no_events=["command"])),
    t.Row("answer from another meter", "Dlt645ClientCommand", request(READ_DATA, "00010000"),
          sim=t.SimState(faults=["other_address"]), expect=reason(INVALID_METER_ADDRESS)),
    t.Row("retries 0 sends the command once", "Dlt645ClientCommand", request(READ_DATA, "00010000", retries=0,
                                                                             timeout=0),
          sim=t.SimState(faults=["silence"]),
          expect=t.Expect(result={"std.phy_exception.result": PHY_TIMEOUT}, check=frames_sent(1))),
    t.Row("silent meter: every attempt sent", "Dlt645ClientCommand", request(READ_DATA, "00010000", retries=3,
                                                                            timeout=0),
          sim=t.SimState(faults=["silence"]),
          expect=t.Expect(result={"std.phy_exception.result": PHY_TIMEOUT}, check=frames_sent(3))),
    t.Row("a wrong sum is no answer, its abnormal bit neither", "Dlt645ClientCommand",
          request(READ_DATA, "0001FF00", timeout=0), sim=t.SimState(faults=["bad_sum"]),
          expect=t.Expect(result={"std.phy_exception.result": PHY_TIMEOUT})),
    t.Row("noise and a split answer", "Dlt645ClientCommand", request(READ_DATA, "00010000"),
          sim=t.SimState(faults=["noise", "split"]), expect=value("12AB")),
    t.Row("read address", "Dlt645ClientCommand", request(READ_ADDRESS), expect=value(ADDRESS)),
    t.Row("attempts beyond a byte are refused", "Dlt645ClientCommand", request(READ_DATA, "00010000", retries=256),
          expect=reason(INVALID_PAYLOAD, no_events=["command"])),
    t.Row("a payload that is no hex text", "Dlt645ClientCommand", request(READ_DATA, "00010000", payload="ZZ"),
          expect=reason(UNKNOWN_ERROR, no_events=["command"])),
    t.Row("no frames unless asked", "Dlt645ClientCommand", request(READ_DATA, "00010000"), send_callbacks=False,
          expect=t.Expect(frames=False, replies=1, result={"data.value": "12AB"})),
    t.Row("no link named", "Dlt645ClientCommand", request(READ_DATA, "00010000", phy=False), transports=("pty",),
          expect=t.Expect(frames=False, replies=1, result={"std.phy_exception.result": PHY_UNKNOWN})),
]


class Dlt645CommandService(t.TableCase):
    SERVICE = ("protocols.dlt645_service_pb2_grpc", "Dlt645CommandStub")
    PROTO_DIRS = ["phy", "protocols"]
    MODULES = {"service": "protocols.dlt645_service_pb2"}
    SIM = t.SimSpec([t.SIM_DIR + "/dlt645_sim.py", "--table", TABLE_PATH])
    ROWS = ROWS

    def test_refused_tcp_connection_gives_the_transport_reason(self):
        with socket.socket() as probe:  # a port nobody listens on
            probe.bind(("127.0.0.1", 0))
            port = probe.getsockname()[1]
        req = request(READ_DATA, "00010000")(self.modules, self.modules.phy.PhyLayerParams())
        req.phy.tcp.ip, req.phy.tcp.portnumber = "127.0.0.1", port
        replies, code, details = t.call(self.stub, "Dlt645ClientCommand", req)
        self.assertEqual(code, t.grpc.StatusCode.OK, details)
        self.assertEqual(replies[-1].std.phy_exception.result,
                         self.modules.phy.PhyLayerException.PHY_TCP_ERROR_SERVER_REFUSED_CONNECTION)


Dlt645CommandService.run_everywhere()

if __name__ == "__main__":
    t.main()
