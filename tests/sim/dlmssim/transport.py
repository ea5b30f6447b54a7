"""Lines the meter serves: a pseudo-terminal pair or a loopback TCP port, with byte pacing."""
import fcntl
import os
import select
import struct
import traceback
import socket
import termios
import threading
import time
import tty

POLL_S = 0.01
# Time a meter on a serial line takes between the end of a request and the
# first byte of its answer (20 ms, the least a meter on an optical or serial
# port waits). A client that purges its input once its own write has left
# must not lose an answer that came back at once.
PTY_TURNAROUND_S = 0.020
BAUD_OF_SPEED = {getattr(termios, "B%d" % b): b for b in
                 (50, 75, 110, 134, 150, 200, 300, 600, 1200, 1800, 2400, 4800, 9600, 19200, 38400, 57600,
                  115200, 230400)}


# Linux termios2 (asm/termbits.h): four flag words, the line discipline, 19
# control characters, then the input and output speeds as plain numbers.
# Programs that set an arbitrary rate (BOTHER) show no standard speed code,
# so the numeric speed is the one to read.
TERMIOS2 = struct.Struct("=4IB19cII")
TCGETS2 = 0x80000000 | (TERMIOS2.size << 16) | (ord("T") << 8) | 0x2A


def line_speed(fd: int, speed_code: int) -> int:
    """The line's speed in baud, also when it was set as an arbitrary rate."""
    try:
        raw = fcntl.ioctl(fd, TCGETS2, bytes(TERMIOS2.size))
        return TERMIOS2.unpack(raw)[-1]
    except OSError:
        return BAUD_OF_SPEED.get(speed_code, 0)


def char_bits(cflag: int) -> int:
    """Start bit + data bits + parity + stop bits of one character."""
    data = {termios.CS5: 5, termios.CS6: 6, termios.CS7: 7, termios.CS8: 8}[cflag & termios.CSIZE]
    return 1 + data + (1 if cflag & termios.PARENB else 0) + (2 if cflag & termios.CSTOPB else 1)


class Pacer:
    """Writes bytes no faster than the line would carry them."""

    def __init__(self, write, enabled: bool):
        self.write, self.enabled = write, enabled

    def send(self, data: bytes, baud: int, bits: int = 10):
        if not self.enabled or not baud:
            self.write(data)
            return
        char_s = bits / float(baud)
        chunk = max(1, int(0.005 / char_s))          # about 5 ms of bytes per write
        start = time.monotonic()
        for i in range(0, len(data), chunk):
            self.write(data[i:i + chunk])
            due = start + (i + len(data[i:i + chunk])) * char_s
            pause = due - time.monotonic()
            if pause > 0:
                time.sleep(pause)


class Server:
    """Base loop: read, feed the meter, send its writes; one thread."""

    def __init__(self, meter, pace: bool = False):
        self.meter, self.pace = meter, pace
        self.stopping = threading.Event()
        self.thread = None

    def start(self):
        self.thread = threading.Thread(target=self._run, name=type(self).__name__, daemon=True)
        self.thread.start()

    def stop(self):
        self.stopping.set()
        if self.thread:
            self.thread.join(2.0)
        self.close()

    def feed_meter(self, data: bytes, line_baud):
        """The meter's writes; a fault of the simulator itself is reported, never fatal to the loop."""
        try:
            return self.meter.feed(data, line_baud)
        except Exception as err:  # noqa: BLE001 - the serving thread must survive
            self.meter.events.emit("internal_error", error=repr(err))
            traceback.print_exc()
            return []

    def send_writes(self, writes, write, baud, bits=10):
        pacer = Pacer(write, self.pace)
        turnaround_ms = getattr(getattr(self.meter, "cfg", None), "response_time_ms", 0)
        if writes and turnaround_ms:
            time.sleep(turnaround_ms / 1000.0)
        for w in writes:
            if w.gap_s:
                time.sleep(w.gap_s)
            if w.data:
                pacer.send(w.data, baud, bits)
        self.meter.pending_baud_change()


class PtyServer(Server):
    """Creates a pty pair; the client opens `path`.  The master sees the slave's termios."""

    def __init__(self, meter, pace=False):
        super().__init__(meter, pace)
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)
        attrs = termios.tcgetattr(self.slave)
        attrs[4] = attrs[5] = termios.B9600
        termios.tcsetattr(self.slave, termios.TCSANOW, attrs)
        self.path = os.ttyname(self.slave)     # the slave fd stays open: no EIO when the client closes
        self.line_baud, self.bits = self._line()

    def _line(self):
        attrs = termios.tcgetattr(self.master)
        return line_speed(self.master, attrs[5]), char_bits(attrs[2])

    def _watch_line(self):
        baud, bits = self._line()
        if (baud, bits) != (self.line_baud, self.bits):
            self.line_baud, self.bits = baud, bits
            self.meter.events.emit("line", baud=baud, bits=bits)

    def _write(self, data: bytes):
        view = memoryview(data)
        while view:
            view = view[os.write(self.master, view):]

    def _run(self):
        while not self.stopping.is_set():
            self._watch_line()
            ready, _, _ = select.select([self.master], [], [], POLL_S)
            if not ready:
                continue
            try:
                data = os.read(self.master, 4096)
            except OSError:
                time.sleep(POLL_S)
                continue
            self._watch_line()
            writes = self.feed_meter(data, self.line_baud)
            if writes:
                time.sleep(PTY_TURNAROUND_S)
            self.send_writes(writes, self._write, self.meter.baud, self.bits)

    def close(self):
        for fd in (self.master, self.slave):
            try:
                os.close(fd)
            except OSError:
                pass


class TcpServer(Server):
    """Listens on 127.0.0.1 (port 0 picks a free one); serves one connection at a time."""

    def __init__(self, meter, port: int = 0, pace=False, baud: int = 9600):
        super().__init__(meter, pace)
        self.baud = baud
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", port))
        self.listener.listen(4)
        self.port = self.listener.getsockname()[1]
        self.conn = None

    def _run(self):
        while not self.stopping.is_set():
            ready, _, _ = select.select([self.listener], [], [], POLL_S * 5)
            if not ready:
                continue
            conn, peer = self.listener.accept()
            conn.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            self.conn = conn
            self.meter.events.emit("tcp_connected", peer="%s:%d" % peer)
            try:
                self._serve(conn)
            finally:
                conn.close()
                self.conn = None
                self.meter.line_dropped()
                self.meter.events.emit("tcp_closed")

    def _serve(self, conn):
        while not self.stopping.is_set():
            ready, _, _ = select.select([conn], [], [], POLL_S * 5)
            if not ready:
                continue
            try:
                data = conn.recv(4096)
            except OSError:
                return
            if not data:
                return
            writes = self.feed_meter(data, None)
            try:
                self.send_writes(writes, conn.sendall, self.baud)
            except OSError:
                return

    def close(self):
        self.listener.close()
