"""Where a failure reply falls on the stream of a call that asked for frame
records, seen end to end through a family that closes its meter session when
the call ends: the server binary, a Python gRPC client and the DLMS meter
simulator as a Tolm NG on a pty (HDLC, LLS: the closing is DISC and UA), as
a Tolm TM on loopback TCP (the wrapper, HLS-GMAC: the closing sends no
frame), as a Selvanto NG CPU on a pty (HDLC, LLS), whose runner body builds
its own session, and as a Tolm on a pty (HDLC, LLS), whose session opens the
device service.

A failure of the command body is answered while the meter session is open:
the frames of the call, then the one failure reply, then the frames of the
closing. A failure before anything is sent leaves no frame and no closing."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_table import Expect, Row, SimSpec, SimState, TableCase, SIM_DIR, main  # noqa: E402

AK = "D0D1D2D3D4D5D6D7D8D9DADBDCDDDEDF"
EK = "000102030405060708090A0B0C0D0E0F"
CLOCK = "0.0.1.0.0.255"
READ_WRITE_DENIED = 3  # data-access result of the refused GET
DLMS_READ_WRITE_DENIED = 46  # its reason in std.dlms_exception.result


def date_time(m, phy):
    d = m.dlms
    if phy.HasField("tcp"):
        settings = d.DlmsRequestInfo(key_format=d.HEXADECIMAL, serie_number="11", broadcast=d.DISABLED,
                                     security_level=d.AUTHENTICATION_ENCRYPTION, authentication_mode=d.HLS_GMAC,
                                     communication_mode=d.WRAPPER, ak=AK, ek=EK)
        meter = m.utils.MeterType(type=m.utils.TOLM_TM)
    else:
        settings = d.DlmsRequestInfo(key_format=d.HEXADECIMAL, serie_number="11", broadcast=d.DISABLED,
                                     security_level=d.NONE, authentication_mode=d.LLS,
                                     communication_mode=d.HDLC_ONLY, lls_password="3132333435363738")
        meter = m.utils.MeterType(type=m.utils.TOLM_NG)
    info = m.utils.StandardRequest(phy=phy, dlms_settings=settings, meter_type=meter)
    return m.date_time.TolmNGGetDateTimeRequest(info=info)


def without_dlms_settings(m, phy):
    request = date_time(m, phy)
    request.info.ClearField("dlms_settings")
    return request


def kinds(replies):
    return [r.WhichOneof("resp") if r.WhichOneof("resp") != "std" else r.std.WhichOneof("resp") for r in replies]


def failure_then_closing(case, replies, events):
    """Frames of the exchange, the refused read's one failure reply, then the
    frames of the closing, which the meter saw."""
    seen = kinds(replies)
    case.assertEqual(seen.count("dlms_exception"), 1, seen)
    at = seen.index("dlms_exception")
    case.assertEqual(replies[at].std.dlms_exception.result, DLMS_READ_WRITE_DENIED)
    case.assertTrue(at > 0 and all(k in ("data_tx", "data_rx") for k in seen[:at]), seen)
    closing = seen[at + 1:]
    case.assertTrue(closing and all(k in ("data_tx", "data_rx") for k in closing), seen)
    case.assertEqual(closing[:2], ["data_tx", "data_rx"], seen)
    # The first frame after the failure reply is the DISC (control byte 0x53).
    case.assertEqual(replies[at + 1].std.data_tx.data.split()[-4], "53", replies[at + 1].std.data_tx.data)
    case.assertIn("disconnected", [name for name, _ in events])


def refused(member, code, **more):
    return Expect(replies=1, result={"oneof:resp": "std", "std.oneof:resp": member, "std.%s.result" % member: code},
                  **more)


ROWS = [
    Row("a refused clock read: frames, the failure reply, then the closing frames", "GetDateTime", date_time,
        sim=SimState(commands=["REFUSE get %s 2 %d" % (CLOCK, READ_WRITE_DENIED)]), transports=("pty",),
        expect=Expect(replies=1, check=failure_then_closing, events=["get"])),
    # The wrapper closes without a frame: the failure reply ends the stream.
    Row("a refused clock read over the wrapper: the failure reply is the last message", "GetDateTime", date_time,
        sim=SimState(commands=["REFUSE get %s 2 %d" % (CLOCK, READ_WRITE_DENIED)]), transports=("tcp",),
        expect=refused("dlms_exception", DLMS_READ_WRITE_DENIED, frames=True, events=["released"])),
    Row("settings refused before the meter is reached: the failure reply alone", "GetDateTime",
        without_dlms_settings,
        expect=refused("dlms_exception", 8, frames=False, no_events=["connected", "aarq", "disconnected"])),
]


def hdlc_lls(m, serie_number, password):
    d = m.dlms
    return d.DlmsRequestInfo(key_format=d.HEXADECIMAL, serie_number=serie_number, broadcast=d.DISABLED,
                             security_level=d.NONE, authentication_mode=d.LLS, communication_mode=d.HDLC_ONLY,
                             lls_password=password)


def selvanto_ng_date_time(m, phy):
    info = m.utils.SelvantoNgStdRequest(phy=phy, dlms_settings=hdlc_lls(m, "1", "3030303030303030"))
    return m.date_time.GetDateTimeRequest(info=info)


def tolm_demand_interval(m, phy):
    info = m.utils.StandardRequest(phy=phy, dlms_settings=hdlc_lls(m, "11", "3030303030303030"))
    return m.demand.TolmGetDemandIntervalRequest(info=info)


def refused_read_row(name, rpc, request, ln):
    """A read the meter refuses mid-call, on a pty (HDLC: the closing is DISC and UA)."""
    return Row(name, rpc, request, sim=SimState(commands=["REFUSE get %s 2 %d" % (ln, READ_WRITE_DENIED)]),
               transports=("pty",), expect=Expect(replies=1, check=failure_then_closing, events=["get"]))


SELVANTO_NG_ROWS = [
    refused_read_row("a refused CPU clock read: frames, the failure reply, then the closing frames", "GetDateTime",
                     selvanto_ng_date_time, CLOCK),
]
TOLM_ROWS = [
    refused_read_row("a refused demand-interval read: frames, the failure reply, then the closing frames",
                     "GetDemandInterval", tolm_demand_interval, "1.0.132.128.0.255"),
]


class RunnerOrder(TableCase):
    SERVICE = ("tolm_ng.tolm_ng_service_pb2_grpc", "TolmNGStub")
    PROTO_DIRS = ["phy", "protocols", "utils", "tolm_ng"]
    MODULES = {"dlms": "protocols.dlms_messages_pb2", "utils": "tolm_ng.utils_tolm_ng_pb2",
               "date_time": "tolm_ng.commands.get_date_time_pb2"}
    SIM = {"pty": SimSpec([SIM_DIR + "/dlms_sim.py", "--objects", os.path.join(SIM_DIR, "tables", "tolm_ng.json")]),
           "tcp": SimSpec([SIM_DIR + "/dlms_sim.py", "--objects", os.path.join(SIM_DIR, "tables", "tolm_tm.json")],
                          tcp_args=["--link", "wrapper"])}
    ROWS = ROWS


class SelvantoNgRunnerOrder(TableCase):
    SERVICE = ("selvanto_ng.selvanto_ng_service_pb2_grpc", "SelvantoNGStub")
    PROTO_DIRS = ["phy", "protocols", "utils", "selvanto_ng"]
    MODULES = {"dlms": "protocols.dlms_messages_pb2", "utils": "selvanto_ng.utils_selvanto_ng_pb2",
               "date_time": "selvanto_ng.commands.get_date_time_pb2"}
    SIM = SimSpec([SIM_DIR + "/dlms_sim.py", "--objects", os.path.join(SIM_DIR, "tables", "selvanto_ng.json")])
    ROWS = SELVANTO_NG_ROWS


class TolmRunnerOrder(TableCase):
    SERVICE = ("tolm.tolm_service_pb2_grpc", "TolmStub")
    PROTO_DIRS = ["phy", "protocols", "utils", "tolm"]
    MODULES = {"dlms": "protocols.dlms_messages_pb2", "utils": "tolm.utils_tolm_pb2",
               "demand": "tolm.get_demand_interval_pb2"}
    SIM = SimSpec([SIM_DIR + "/dlms_sim.py", "--objects", os.path.join(SIM_DIR, "tables", "tolm.json")])
    ROWS = TOLM_ROWS


RunnerOrder.run_everywhere()
SelvantoNgRunnerOrder.run_everywhere()
TolmRunnerOrder.run_everywhere()

if __name__ == "__main__":
    main()
