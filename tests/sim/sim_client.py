"""A deliberately small DLMS client for the simulator's own tests.

It builds the AARQ and service APDUs byte by byte as the client of this
project sends them, over HDLC (pty or TCP) or the wrapper.
"""
import os
import select
import socket
import termios
import time
import tty

from dlmssim import hdlc, security
from dlmssim.hdlc import Frame

CLOCK_LN = bytes((0, 0, 1, 0, 0, 255))
ASSOCIATION_LN = bytes((0, 0, 40, 0, 0, 255))
INITIATE_REQUEST = bytes.fromhex("01000000065F1F040000181DFFFF")


class PtyLine:
    def __init__(self, path):
        self.fd = os.open(path, os.O_RDWR | os.O_NOCTTY)
        tty.setraw(self.fd)
        self.set_baud(9600, 8)

    def set_baud(self, baud, bits=8, parity=False):
        attrs = termios.tcgetattr(self.fd)
        attrs[4] = attrs[5] = getattr(termios, "B%d" % baud)
        attrs[2] = (attrs[2] & ~(termios.CSIZE | termios.PARENB)) | (termios.CS7 if bits == 7 else termios.CS8)
        if parity:
            attrs[2] |= termios.PARENB
        termios.tcsetattr(self.fd, termios.TCSANOW, attrs)

    def write(self, data):
        os.write(self.fd, data)

    def read(self, timeout):
        ready, _, _ = select.select([self.fd], [], [], timeout)
        return os.read(self.fd, 4096) if ready else b""

    def close(self):
        os.close(self.fd)


class TcpLine:
    def __init__(self, port):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=5)

    def write(self, data):
        self.sock.sendall(data)

    def read(self, timeout):
        ready, _, _ = select.select([self.sock], [], [], timeout)
        return self.sock.recv(4096) if ready else b""

    def close(self):
        self.sock.close()


class HdlcLink:
    def __init__(self, line, server=b"\x03", client=0x21, timeout=2.0):
        self.line, self.server, self.client, self.timeout = line, server, bytes((client,)), timeout
        self.scanner = hdlc.FrameScanner()
        self.ns = self.nr = 0

    def receive(self) -> Frame:
        deadline = time.monotonic() + self.timeout
        while time.monotonic() < deadline:
            frames = self.scanner.feed(self.line.read(0.05))
            if frames:
                self.scanner.reset()
                return frames[0]
        raise TimeoutError("no frame")

    def send(self, control, info=b""):
        self.line.write(Frame(self.server, self.client, control, info).encode())

    def connect(self, params=hdlc.encode_parameters({5: 522, 6: 522, 7: 1, 8: 1})):
        self.ns = self.nr = 0
        self.send(hdlc.SNRM | hdlc.POLL_FINAL, params)
        return self.receive()

    def disconnect(self):
        self.send(hdlc.DISC | hdlc.POLL_FINAL)
        return self.receive()

    def exchange(self, apdu: bytes) -> bytes:
        self.send(hdlc.i_control(self.ns, self.nr), b"\xE6\xE6\x00" + apdu)
        self.ns = (self.ns + 1) % 8
        reply = self.receive()
        self.nr = (self.nr + 1) % 8
        if reply.kind != "I" or reply.info[:3] != b"\xE6\xE7\x00":
            raise ValueError("unexpected reply %s" % reply)
        return reply.info[3:]


class WrapperLink:
    def __init__(self, line, timeout=2.0):
        self.line, self.timeout = line, timeout

    def exchange(self, apdu: bytes) -> bytes:
        self.line.write(b"\x00\x01\x00\x01\x00\x01" + len(apdu).to_bytes(2, "big") + apdu)
        buf, deadline = b"", time.monotonic() + self.timeout
        while time.monotonic() < deadline:
            buf += self.line.read(0.05)
            if len(buf) >= 8 and len(buf) >= 8 + int.from_bytes(buf[6:8], "big"):
                if buf[:6] != b"\x00\x01\x00\x01\x00\x01":
                    raise ValueError("wrapper header")
                return buf[8:]
        raise TimeoutError("no wrapper frame")


def tlv(tag, content):
    return bytes((tag, len(content))) + content


class Client:
    """Association and GET with mechanisms 0, 1 and 5 under policies 0 and 3."""

    def __init__(self, link, mechanism=0, policy=0, password=b"00000000", ek=b"", ak=b"",
                 title=bytes.fromhex("5453540000000001")):
        self.link, self.mechanism, self.policy = link, mechanism, policy
        self.password, self.ek, self.ak, self.title = password, ek, ak, title
        self.counter = 0
        self.ctos = bytes(range(0x41, 0x49))
        self.server_title = b""
        self.stoc = b""

    @property
    def sc(self):
        return {1: 0x10, 2: 0x20, 3: 0x30}.get(self.policy, 0)

    def protect(self, glo_tag, apdu):
        if not self.policy:
            return apdu
        self.counter += 1
        content = security.protect(self.sc, self.ek, self.ak, self.title, self.counter, apdu)
        return bytes((glo_tag,)) + self._length(len(content)) + content

    @staticmethod
    def _length(n):
        return bytes((n,)) if n < 0x80 else bytes((0x81, n)) if n < 0x100 else b"\x82" + n.to_bytes(2, "big")

    def unprotect(self, apdu):
        if apdu[0] == 0xDB:                              # general-glo-ciphering: title, then content
            title = apdu[2:2 + apdu[1]]
            pos = 3 + apdu[1]
            _, _, plain = security.unprotect(apdu[pos:], self.ek, self.ak, title)
            return plain
        if apdu[0] in (0xCC, 0xCD, 0xCF, 0x28):
            pos = 2 if apdu[1] < 0x80 else 2 + (apdu[1] & 0x7F)
            _, _, plain = security.unprotect(apdu[pos:], self.ek, self.ak, self.server_title)
            return plain
        return apdu

    def aarq(self) -> bytes:
        body = b"" if self.mechanism else bytes.fromhex("80020780")
        body += tlv(0xA1, bytes.fromhex("0607608574050801") + bytes((3 if self.policy else 1,)))
        if self.policy or self.mechanism == 5:
            body += tlv(0xA6, tlv(0x04, self.title))
        if self.mechanism:
            body += bytes.fromhex("8A020780") + tlv(0x8B, bytes.fromhex("60857405080201")[:-1] + bytes((self.mechanism,)))
            body += tlv(0xAC, tlv(0x80, self.password if self.mechanism == 1 else self.ctos))
        initiate = INITIATE_REQUEST
        if self.policy:
            self.counter += 1
            content = security.protect(self.sc, self.ek, self.ak, self.title, self.counter, initiate)
            initiate = bytes((0x21, len(content))) + content
        body += tlv(0xBE, tlv(0x04, initiate))
        return tlv(0x60, body)

    def associate(self):
        aare = self.link.exchange(self.aarq())
        if aare[0] != 0x61:
            raise ValueError("not an AARE")
        elements = self._elements(aare[2:])
        if elements[0xA2] != b"\x02\x01\x00":
            raise PermissionError("association rejected, diagnostic %d" % elements[0xA3][-1])
        self.server_title = elements.get(0xA4, b"\x04\x00")[2:]
        self.stoc = elements.get(0xAA, b"\x80\x00")[2:]
        info = self.unprotect(elements[0xBE][2:])
        if info[:7] != bytes.fromhex("0800065F1F0400"):
            raise ValueError("InitiateResponse")
        if self.mechanism >= 2:
            self._hls()
        return elements

    @staticmethod
    def _elements(body):
        out, pos = {}, 0
        while pos < len(body):
            out[body[pos]] = body[pos + 2:pos + 2 + body[pos + 1]]
            pos += 2 + body[pos + 1]
        return out

    def _hls(self):
        self.counter += 1
        f = security.hls_response(5, self.stoc, ek=self.ek, ak=self.ak, title=self.title, counter=self.counter)
        request = (bytes.fromhex("C301C1000F") + ASSOCIATION_LN + b"\x01\x01\x09" + bytes((len(f),)) + f)
        reply = self.unprotect(self.link.exchange(self.protect(0xCB, request)))
        if reply[:4] != bytes.fromhex("C701C100"):
            raise PermissionError("pass 3 refused: %s" % reply.hex())
        answer = reply[8:]
        ok, _ = security.verify_hls_response(5, self.ctos, answer, ek=self.ek, ak=self.ak, title=self.server_title)
        if not ok:
            raise PermissionError("server failed pass 4")

    def get(self, class_id, ln, attr, access=b""):
        request = (bytes((0xC0, 0x01, 0xC1)) + class_id.to_bytes(2, "big") + ln + bytes((attr,))
                   + (b"\x01" + access if access else b"\x00"))
        reply = self.unprotect(self.link.exchange(self.protect(0xC8, request)))
        data = b""
        while reply[1] == 2:                             # with data block
            pos = 9 + (1 if reply[9] < 0x80 else 1 + (reply[9] & 0x7F))
            data += reply[pos:]
            if reply[3]:
                return data
            next_request = b"\xC0\x02\xC1" + reply[4:8]
            reply = self.unprotect(self.link.exchange(self.protect(0xC8, next_request)))
        if reply[:4] != b"\xC4\x01\xC1\x00":
            raise LookupError("GET refused: %s" % reply.hex())
        return data + reply[4:]


class DirectLine:
    """Feeds a `Meter` directly (no thread, no pty); keeps the writes for inspection."""

    def __init__(self, meter):
        self.meter, self.pending, self.writes = meter, b"", []

    def write(self, data):
        writes = self.meter.feed(data, None)
        self.writes.append(writes)
        self.pending += b"".join(w.data for w in writes)
        self.meter.pending_baud_change()

    def read(self, timeout):
        data, self.pending = self.pending, b""
        return data

    def close(self):
        pass
