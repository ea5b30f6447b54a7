"""Server side of the two link layers: HDLC (connection, sequence numbers, segmentation) and wrapper.

Both turn received frames into `Reply` values; the meter applies faults and
encodes them.  No I/O.
"""
from dataclasses import dataclass, replace

from . import gateway, hdlc
from .hdlc import Frame
from .wrapper import WrapperFrame

LLC_REQUEST = bytes((0xE6, 0xE6, 0x00))
LLC_REPLY = bytes((0xE6, 0xE7, 0x00))
DEFAULT_INFO_LENGTH = 128


def with_fcs(raw: bytearray) -> bytes:
    """The frame with its FCS recomputed over the (altered) bytes before it."""
    raw[-3:-1] = hdlc.check_bytes(bytes(raw[1:-3]))
    return bytes(raw)


@dataclass
class Reply:
    """One frame to send: `category` names what it answers (ua, disc, aare, get, set, action, ...)."""
    frame: object
    category: str

    def encode(self) -> bytes:
        return self.frame.encode()


def category_of(apdu: bytes) -> str:
    if not apdu:
        return "i"
    return {0x61: "aare", 0x63: "rlre", 0xC4: "get", 0xCC: "get", 0xC5: "set", 0xCD: "set",
            0xC7: "action", 0xCF: "action", 0xD8: "exception", 0xDB: "glo"}.get(apdu[0], "i")


class GatewayMixin:
    def _unwrap_gateway(self, data: bytes):
        """(gateway id or None, APDU) or None when the prefix does not address this meter."""
        if not self.cfg.gateway_address:
            return None, data
        found = gateway.strip_request(data, self.cfg.gateway_address.encode("latin-1"))
        if found is None:
            self.emit("gateway_mismatch")
            return None
        return found

    def _wrap_gateway(self, ident, apdu: bytes) -> bytes:
        if ident is None:
            return apdu
        return gateway.prefix_reply(ident, self.cfg.gateway_address.encode("latin-1"), apdu)

    def _gateway_length(self) -> int:
        return 3 + len(self.cfg.gateway_address) if self.cfg.gateway_address else 0


class HdlcServer(GatewayMixin):
    def __init__(self, cfg, app, emit):
        self.cfg, self.app, self.emit = cfg, app, emit
        self.scanner = hdlc.FrameScanner()
        self.connected = False
        self.reset_link()

    def reset_link(self):
        self.vs = self.vr = 0
        self.max_tx = self.max_rx = DEFAULT_INFO_LENGTH
        self.rx_segments = bytearray()
        self.tx_segments = []
        self.last_reply = None
        self.last_request = None

    # -- addressing -------------------------------------------------------------
    def addresses(self):
        cfg = self.cfg
        found = set()
        for logical in (cfg.logical_address, *cfg.part_logical_addresses):
            found |= {hdlc.server_address(logical, cfg.physical_address, n) for n in (2, 4)}
            found.add(hdlc.server_address(logical, 0, 1))
        return found

    def for_me(self, frame: Frame) -> bool:
        return frame.dest in self.addresses() and len(frame.src) == 1

    def reply_frame(self, request: Frame, control: int, info: bytes = b"", segmented=False) -> Frame:
        return Frame(request.src, request.dest, control, info, segmented)

    # -- frames in ----------------------------------------------------------------
    def feed(self, data: bytes) -> list:
        replies = []
        before = len(self.scanner.rejected)
        for frame in self.scanner.feed(data):
            replies += self.on_frame(frame)
        for reason, _ in self.scanner.rejected[before:]:
            if reason != "noise":
                self.emit("frame_rejected", reason=reason)
        del self.scanner.rejected[:]
        return replies

    def on_frame(self, frame: Frame) -> list:
        self.emit("frame_rx", kind=frame.kind, control="%02X" % frame.control, size=len(frame.info))
        if not self.for_me(frame):
            self.emit("wrong_address", dest=frame.dest.hex(), src=frame.src.hex())
            return []
        kind = frame.kind
        if kind in ("I", "UI") and len(frame.info) > self.max_rx:
            # IEC 62056-46: an information field longer than negotiated is rejected (FRMR)
            self.emit("frame_too_long", size=len(frame.info), max=self.max_rx)
            return [Reply(self.reply_frame(frame, hdlc.FRMR | hdlc.POLL_FINAL), "frmr")]
        if kind == "SNRM":
            return self.on_snrm(frame)
        if kind == "DISC":
            return self.on_disc(frame)
        if kind == "UI":
            return self.on_unnumbered(frame)
        if not self.connected:
            return [Reply(self.reply_frame(frame, hdlc.DM | hdlc.POLL_FINAL), "dm")]
        if kind == "I":
            return self.on_i_frame(frame)
        if kind == "RR":
            return self.on_rr(frame)
        return []

    def on_snrm(self, frame: Frame) -> list:
        try:
            params = hdlc.decode_parameters(frame.info)
        except hdlc.FrameError:
            self.emit("snrm_rejected")
            return [Reply(self.reply_frame(frame, hdlc.FRMR | hdlc.POLL_FINAL), "ua")]
        self.reset_link()
        self.app.release()
        client_tx = params.get(hdlc.PARAM_MAX_INFO_TX, DEFAULT_INFO_LENGTH)
        client_rx = params.get(hdlc.PARAM_MAX_INFO_RX, DEFAULT_INFO_LENGTH)
        self.max_tx = min(self.cfg.max_info_tx, client_rx)
        self.max_rx = min(self.cfg.max_info_rx, client_tx)
        self.connected = True
        info = b""
        if self.cfg.ua_params:
            info = hdlc.encode_parameters({hdlc.PARAM_MAX_INFO_TX: self.max_tx, hdlc.PARAM_MAX_INFO_RX: self.max_rx,
                                           hdlc.PARAM_WINDOW_TX: self.cfg.window,
                                           hdlc.PARAM_WINDOW_RX: self.cfg.window})
        self.emit("connected", max_tx=self.max_tx, max_rx=self.max_rx, address=frame.dest.hex())
        return [Reply(self.reply_frame(frame, hdlc.UA | hdlc.POLL_FINAL, info), "ua")]

    def on_disc(self, frame: Frame) -> list:
        if not self.connected:
            return [Reply(self.reply_frame(frame, hdlc.DM | hdlc.POLL_FINAL), "disc")]
        self.connected = False
        self.app.release()
        self.reset_link()
        self.emit("disconnected")
        return [Reply(self.reply_frame(frame, hdlc.UA | hdlc.POLL_FINAL), "disc")]

    def on_i_frame(self, frame: Frame) -> list:
        if frame.ns == (self.vr - 1) % 8 and self.last_reply is not None and frame == self.last_request:
            self.emit("repeat", ns=frame.ns)           # our reply was lost: send it again
            return [self.last_reply]
        if frame.ns != self.vr:
            self.emit("sequence", expected=self.vr, got=frame.ns)
        self.vr = (frame.ns + 1) % 8
        self.last_request = frame
        if frame.segmented:
            self.rx_segments += frame.info
            return [Reply(self.reply_frame(frame, (self.vr << 5) | hdlc.RR | hdlc.POLL_FINAL), "rr")]
        info = bytes(self.rx_segments) + frame.info
        self.rx_segments = bytearray()
        return self.on_information(replace(frame, info=info), numbered=True)

    def on_unnumbered(self, frame: Frame) -> list:
        """A UI exchange takes the place of the link's first numbered exchange:
        after it the client numbers its next I-frame N(S) 1, and takes the
        meter's next I-frame as N(S) 1 once it has counted the UI answer."""
        self.vr, self.vs = 1, 0
        self.last_reply = self.last_request = None
        self.tx_segments, self.rx_segments = [], bytearray()
        replies = self.on_information(frame, numbered=False)
        if replies:
            self.vs = 1
        return replies

    def on_rr(self, frame: Frame) -> list:
        if self.last_reply is not None and frame.nr != self.vs:
            # N(R) names a frame the client has not received: it is sent again
            self.emit("resent", ns=self.last_reply.frame.ns)
            return [self.last_reply]
        if self.tx_segments:
            return [self._next_segment(frame)]
        return [Reply(self.reply_frame(frame, (self.vr << 5) | hdlc.RR | hdlc.POLL_FINAL), "rr")]

    def on_information(self, frame: Frame, numbered: bool) -> list:
        if frame.info[:3] != LLC_REQUEST:
            self.emit("bad_llc", llc=frame.info[:3].hex())
            return []
        unwrapped = self._unwrap_gateway(frame.info[3:])
        if unwrapped is None:
            return []
        ident, apdu = unwrapped
        limit = self.max_tx - len(LLC_REPLY) - self._gateway_length()
        reply = self.app.handle(apdu, frame.src[0] >> 1, limit)
        if reply is None:
            return []
        info = LLC_REPLY + self._wrap_gateway(ident, reply)
        category = category_of(reply)
        if not numbered:
            out = Reply(self.reply_frame(frame, hdlc.UI | hdlc.POLL_FINAL, info), category)
        else:
            chunks = [info[i:i + self.max_tx] for i in range(0, len(info), self.max_tx)]
            self.tx_segments = [(c, category) for c in chunks]
            out = self._next_segment(frame)
        self.app.run_after_reply()
        return [out]

    def _next_segment(self, request: Frame) -> Reply:
        chunk, category = self.tx_segments.pop(0)
        control = hdlc.i_control(self.vs, self.vr)
        self.vs = (self.vs + 1) % 8
        reply = Reply(self.reply_frame(request, control, chunk, segmented=bool(self.tx_segments)), category)
        self.last_reply = reply
        return reply

    # -- faults ----------------------------------------------------------------------
    def mutate(self, reply: Reply, kind: str) -> bytes:
        f = reply.frame
        if kind == "bad_hcs":
            raw = bytearray(f.encode())
            if f.info:
                # A meter that computes a wrong HCS still sends a frame whose
                # FCS covers what it sent: only the header check fails.
                raw[3 + len(f.dest) + len(f.src) + 1] ^= 0xFF    # first HCS byte
                return with_fcs(raw)
            kind = "bad_fcs"
        if kind == "bad_fcs":
            raw = bytearray(f.encode())
            raw[-3] ^= 0xFF
            return bytes(raw)
        if kind == "wrong_client":
            return replace(f, dest=bytes((((f.dest[0] >> 1) + 1) << 1 | 1,))).encode()
        if kind == "wrong_server":
            return replace(f, src=f.src[:-1] + bytes(((f.src[-1] + 2) & 0xFF | 1,))).encode()
        if kind == "rr":
            return replace(f, control=(self.vr << 5) | hdlc.RR | hdlc.POLL_FINAL, info=b"").encode()
        if kind == "dm":
            return replace(f, control=hdlc.DM | hdlc.POLL_FINAL, info=b"").encode()
        if kind == "bad_llc":
            return replace(f, info=LLC_REQUEST + f.info[3:]).encode() if f.info else f.encode()
        if kind == "bad_format":
            raw = bytearray(f.encode())
            raw[1] = (raw[1] & 0x0F) | 0xB0
            return with_fcs(raw)
        raise ValueError("fault %s does not apply to HDLC" % kind)


class WrapperServer(GatewayMixin):
    def __init__(self, cfg, app, emit):
        from .wrapper import WrapperScanner
        self.cfg, self.app, self.emit = cfg, app, emit
        self.scanner = WrapperScanner()
        self.connected = True

    def reset_link(self):
        self.scanner.reset()

    def feed(self, data: bytes) -> list:
        replies = []
        for frame in self.scanner.feed(data):
            replies += self.on_frame(frame)
        if self.scanner.rejected:
            self.emit("frame_rejected", reason="wrapper version")
            self.scanner.rejected.clear()
        return replies

    def on_frame(self, frame: WrapperFrame) -> list:
        self.emit("frame_rx", kind="WRAPPER", size=len(frame.data))
        if frame.dst != self.cfg.wport:
            self.emit("wrong_address", dest=frame.dst, src=frame.src)
            return []
        unwrapped = self._unwrap_gateway(frame.data)
        if unwrapped is None:
            return []
        ident, apdu = unwrapped
        reply = self.app.handle(apdu, frame.src, None)
        if reply is None:
            return []
        out = Reply(WrapperFrame(self.cfg.wport, frame.src, self._wrap_gateway(ident, reply)), category_of(reply))
        self.app.run_after_reply()
        return [out]

    def mutate(self, reply: Reply, kind: str) -> bytes:
        f = reply.frame
        if kind == "wrong_client":
            return replace(f, dst=f.dst + 1).encode()
        if kind == "wrong_server":
            return replace(f, src=f.src + 1).encode()
        if kind == "bad_format":
            return replace(f, version=2).encode()
        raise ValueError("fault %s does not apply to the wrapper" % kind)
