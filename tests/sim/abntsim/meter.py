"""The simulated ABNT meter: command frames in, answers out, behind one `feed`.

The answers come from a table (JSON or a dict):

    {"meter": {"serial": "12345678", "key": "<64 hex digits>", "key_required": ["21"],
               "challenge": "<64 hex digits, else random>", "reader": "<6 hex digits, else any>",
               "turnaround_ms": 20, "baud": 9600},
     "answers": {"14": "<hex data from byte 5>",
                 "21": {"blocks": ["<hex>", "<hex>"]},
                 "98:R4C": "<hex data from byte 7>", "98:W20": {"ack": true},
                 "98:41": "<hex data from byte 6>",
                 "51": {"occurrence": "12"}, "25": {"not_implemented": true},
                 "22": {"echo": "23", "data": "<hex>"},
                 "98:RAB+00": "<hex data from byte 7>", "98:RAB+01": {"sequence": ["<hex>", "<hex>"]},
                 "98:RAB+00A1": "<hex>", "98:RAD+04": {"data": "<hex>", "sub_code": "AE"},
                 "21+0001": {"layout": "parameter_block", "fields": {"version": "0201"}}, "23@1": "<hex>"}}

Plain commands answer with the echoed code, the serial number and the data
from byte 5. Extended commands (0x98) echo 'R' or 'W' and the sub-code when
the first payload byte is a letter (data from byte 7), else the sub-code
alone (data from byte 6); a key ending in "+NN" answers only when the byte
after the sub-code is NN, "+NNMM" when the two bytes after it are NN MM. An
extended entry's "sub_code" echoes another sub-code than the one asked for. A plain command's key may end in "+" and the hex of
its first data bytes ("21+0002": only for the data 00 02), or in "@G" for
the channel group that the last parameter read (0x21, 0x22, 0x51) selected
with its second data byte ("23@1"). An entry with a "layout" builds its
data from fields (abntsim/layouts.py). A "sequence" answers the first command with its
first entry, the next with the second, and so on (the last one repeats). A multi-block answer sends its next block for each
ACK. Commands in `key_required` get the occurrence 0x36 until the key
exchange (0x37, 0x13, 0x11 with HMAC-SHA-256 of the challenge under the key)
has succeeded on this line. Unknown commands get a '9' frame.
"""
import hashlib
import hmac
import json
import os
import threading

from dlmssim.meter import EventLog

from . import frames as f
from .faults import FaultPlan
from .layouts import build as build_layout

KEY_EXCHANGE = {0x37, 0x13, 0x11}
PARAMETER_READS = {0x21, 0x22, 0x51}  # their second data byte selects a channel group


def load_table(source) -> dict:
    if source is None:
        return {}
    if isinstance(source, dict):
        return source
    with open(source, encoding="utf-8") as fh:
        return json.load(fh)


class Answer:
    """One table entry: blocks of data, or a fixed kind of answer."""

    def __init__(self, spec):
        if isinstance(spec, str):
            spec = {"data": spec}
        elif isinstance(spec, dict) and "layout" in spec:
            spec = {"data": build_layout(spec)}
        elif isinstance(spec, list):
            spec = {"blocks": spec}
        self.blocks = [bytes.fromhex(b) for b in spec.get("blocks", [spec.get("data", "")])]
        self.occurrence = int(spec["occurrence"], 16) if "occurrence" in spec else None
        self.not_implemented = bool(spec.get("not_implemented"))
        self.ack = bool(spec.get("ack"))
        self.echo = int(spec["echo"], 16) if "echo" in spec else None
        self.sub_code = int(spec["sub_code"], 16) if "sub_code" in spec else None
        self.sequence = [bytes.fromhex(b) for b in spec.get("sequence", [])]
        self.served = 0

    def next_of_sequence(self) -> bytes:
        data = self.sequence[min(self.served, len(self.sequence) - 1)]
        self.served += 1
        return data


class AbntMeter:
    """One meter on one line. `feed(bytes, line_baud)` gives the writes to send back."""

    def __init__(self, table=None, faults=(), events: EventLog = None, **settings):
        table = load_table(table)
        cfg = dict(table.get("meter", {}))
        cfg.update(settings)
        self.serial = bytes.fromhex(cfg.get("serial", "12345678"))
        self._key = bytes.fromhex(cfg.get("key", "00" * 32))
        self.key_required = {int(c, 16) for c in cfg.get("key_required", [])}
        self.fixed_challenge = bytes.fromhex(cfg["challenge"]) if "challenge" in cfg else None
        self.reader = bytes.fromhex(cfg["reader"]) if "reader" in cfg else None
        self.answers = {k.upper(): Answer(v) for k, v in table.get("answers", {}).items()}
        self.events = events or EventLog()
        self.faults = FaultPlan(faults)
        self.baud = int(cfg.get("baud", 9600))
        # Time between the end of a command and the first byte of its answer,
        # as a meter takes it; a reader that purges its input once its own
        # write has left must not lose an answer that came back at once.
        self.turnaround_s = float(cfg.get("turnaround_ms", 20)) / 1000.0
        self.lock = threading.Lock()
        self.rx = bytearray()
        self.pending = []           # (first byte, header, blocks still to send) of a multi-block answer
        self.authenticated = False
        self.challenge = None
        self.channel_group = 0      # of the last parameter read

    # ---- line ----

    def line_dropped(self):
        with self.lock:
            self.rx.clear()
            self.pending = []
            self.authenticated = False

    def pending_baud_change(self):
        """The meter keeps its line speed."""

    def set_answer(self, key: str, spec):
        with self.lock:
            self.answers[key.upper()] = Answer(spec)

    def feed(self, data: bytes, line_baud=None) -> list:
        with self.lock:
            self.rx += data
            writes = []
            while True:
                step = self._next_unit()
                if step is None:
                    break
                writes += step
            return writes

    def _next_unit(self):
        """Takes one unit (an ACK or a command frame) off the received bytes; None to wait for more."""
        rx = self.rx
        if not rx:
            return None
        if rx[0] == f.ACK:
            del rx[0]
            return self._continue_block()
        if rx[0] == f.ADDRESS_MARKER:
            if len(rx) < f.PREFIX_BYTES + f.COMMAND_BYTES:
                return None
            body = bytes(rx[f.PREFIX_BYTES:f.PREFIX_BYTES + f.COMMAND_BYTES])
            if f.crc_ok(body):
                serial = bytes(rx[1:f.PREFIX_BYTES])
                frame = bytes(rx[:f.PREFIX_BYTES + f.COMMAND_BYTES])
                del rx[:f.PREFIX_BYTES + f.COMMAND_BYTES]
                if serial != self.serial:
                    self.events.emit("other_address", serial=serial.hex().upper())
                    return []
                return self._command(body, frame, multipoint=True)
        if len(rx) < f.COMMAND_BYTES:
            return None
        body = bytes(rx[:f.COMMAND_BYTES])
        if f.crc_ok(body):
            del rx[:f.COMMAND_BYTES]
            return self._command(body, body, multipoint=False)
        self.events.emit("garbage", byte="%02X" % rx[0])
        del rx[0]
        return []

    # ---- answers ----

    def _send(self, category: str, frame: bytes) -> list:
        writes = self.faults.apply(category, frame, self.serial, self.events.emit)
        if writes:
            writes[0].gap_s += self.turnaround_s
        return writes

    def _continue_block(self):
        if not self.pending:
            self.events.emit("ack", pending=0)
            return []
        first, header, blocks = self.pending
        block = blocks.pop(0)
        if not blocks:
            self.pending = []
        self.events.emit("ack", pending=len(blocks))
        return self._send("block", f.reply_frame(first, self.serial, header + block))

    def _command(self, body: bytes, frame: bytes, multipoint: bool) -> list:
        code, reader, payload = body[0], body[1:4], body[4:f.COMMAND_BODY]
        self.pending = []
        self.events.emit("command", code="%02X" % code, multipoint=int(multipoint), size=len(frame),
                         reader=reader.hex().upper(), frame=frame.hex().upper())
        category = "%02X" % code
        if self.reader is not None and reader != self.reader:
            self.events.emit("wrong_reader", reader=reader.hex().upper())
            return []
        if code in self.key_required and not self.authenticated:
            self.events.emit("key_required", code=category)
            return self._send(category, f.occurrence_frame(self.serial, f.OCC_KEY_REQUIRED))
        key, header = self._answer_key(code, payload)
        if code in PARAMETER_READS:
            self.channel_group = payload[1]
        answer = self.answers.get(key)
        if answer is None and code in KEY_EXCHANGE:
            return self._send(category, self._key_exchange(code, payload))
        if answer is None:
            self.events.emit("not_implemented", code=category)
            return self._send(category, f.reply_frame(f.NOT_IMPLEMENTED, self.serial))
        return self._send(category, self._answer_frame(code, header, answer))

    def _answer_key(self, code: int, payload: bytes):
        """Table key of a command and the echo bytes before its data."""
        if code != f.EXTENDED:
            for key in ("%02X+%s" % (code, payload[:2].hex().upper()), "%02X+%02X" % (code, payload[0]),
                        "%02X@%d" % (code, self.channel_group)):
                if key in self.answers:
                    return key, b""
            return "%02X" % code, b""
        if payload[0] in (f.LETTER_READ, f.LETTER_WRITE):
            for key in ("98:%s%02X+%02X%02X" % (chr(payload[0]), payload[1], payload[2], payload[3]),
                        "98:%s%02X+%02X" % (chr(payload[0]), payload[1], payload[2])):
                if key in self.answers:
                    return key, bytes(payload[:2])
            key = "98:%s%02X" % (chr(payload[0]), payload[1])
            if key in self.answers:
                return key, bytes(payload[:2])
        key = "98:%02X" % payload[0]
        if key in self.answers:
            return key, bytes(payload[:1])
        return "98", b""

    def _answer_frame(self, code: int, header: bytes, answer: Answer) -> bytes:
        if answer.occurrence is not None:
            return f.occurrence_frame(self.serial, answer.occurrence)
        if answer.not_implemented:
            return f.reply_frame(f.NOT_IMPLEMENTED, self.serial)
        if answer.ack:
            return bytes((f.ACK,))
        first = answer.echo if answer.echo is not None else code
        if answer.sub_code is not None and len(header) == 2:
            header = header[:1] + bytes((answer.sub_code,))
        if answer.sequence:
            return f.reply_frame(first, self.serial, header + answer.next_of_sequence())
        blocks = list(answer.blocks)
        block = blocks.pop(0)
        if blocks:
            self.pending = (first, header, blocks)
        return f.reply_frame(first, self.serial, header + block)

    def _key_exchange(self, code: int, payload: bytes) -> bytes:
        if code == 0x37:
            self.events.emit("auth_open", data="%02X" % payload[0])
            return f.reply_frame(code, self.serial)
        if code == 0x13:
            self.challenge = self.fixed_challenge or os.urandom(32)
            self.events.emit("auth_challenge", challenge=self.challenge.hex().upper())
            return f.reply_frame(code, self.serial, self.challenge)
        expected = hmac.new(self._key, self.challenge or b"", hashlib.sha256).digest()
        accepted = self.challenge is not None and hmac.compare_digest(bytes(payload[:32]), expected)
        self.challenge = None
        self.authenticated = accepted
        self.events.emit("auth_ok" if accepted else "auth_refused")
        return f.reply_frame(code, self.serial, bytes((1 if accepted else 0,)))
