"""IEC 62056-21 mode E opening on the meter side: sign-on, identification, ACK, baud switch."""
import re

SIGN_ON = re.compile(rb"/\?([0-9A-Za-z ]{0,32})!\r\n")
ACK = re.compile(rb"\x06([0-9])([0-9])([0-9])\r\n")
BAUD_OF_CHAR = {ord("0"): 300, ord("1"): 600, ord("2"): 1200, ord("3"): 2400, ord("4"): 4800,
                ord("5"): 9600, ord("6"): 19200}
PROTOCOL_HDLC = ord("2")
MODE_BINARY = ord("2")
MAX_PENDING = 64


class ModeE:
    """States: "sign_on" (waits for /?!), "ack" (identification sent), "binary" (HDLC)."""

    def __init__(self, identification: str, emit):
        self.identification = identification.encode("latin-1") + b"\r\n"
        self.emit = emit
        self.state = "sign_on"
        self.pending = bytearray()

    def restart(self):
        self.state = "sign_on"
        self.pending.clear()

    def feed(self, data: bytes, baud) -> tuple:
        """(replies, new baud or None); bytes go nowhere else until the state is "binary"."""
        self.pending += data
        del self.pending[:-MAX_PENDING]
        match = SIGN_ON.search(self.pending)
        if match:
            address = bytes(match.group(1)).decode("latin-1")
            self.emit("sign_on", baud=baud, address=address)
            del self.pending[:match.end()]
            self.state = "ack"
            return [self.identification], None
        if self.state == "ack":
            match = ACK.search(self.pending)
            if match:
                protocol, speed, mode = match.group(1)[0], match.group(2)[0], match.group(3)[0]
                del self.pending[:match.end()]
                new_baud = BAUD_OF_CHAR.get(speed)
                self.emit("ack", baud=baud, option="%c%c%c" % (protocol, speed, mode))
                if protocol != PROTOCOL_HDLC or mode != MODE_BINARY or new_baud is None:
                    self.restart()
                    return [], None
                self.state = "binary"
                return [], new_baud
        return [], None
