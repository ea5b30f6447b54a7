"""Transports: TCP on loopback (RTU and TCP framing on one connection) and a
pseudo-terminal (RTU). With a baud rate every write takes its wire time."""
import os
import select
import socket
import threading
import time
import tty

from .link import Link


class Pacer:
    def __init__(self, baud: int):
        self.baud = baud

    def send(self, writes, put):
        for write in writes:
            if write.gap_s:
                time.sleep(write.gap_s)
            if self.baud:
                time.sleep(len(write.data) * 10.0 / self.baud)
            put(write.data)


class TcpServer:
    def __init__(self, make_link, pacer: Pacer, port=0):
        self.make_link = make_link
        self.pacer = pacer
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", port))
        self.listener.listen(4)
        self.where = "tcp=127.0.0.1:%d" % self.listener.getsockname()[1]
        self.stopping = False

    def serve(self):
        while not self.stopping:
            ready, _, _ = select.select([self.listener], [], [], 0.2)
            if ready:
                connection, _ = self.listener.accept()
                threading.Thread(target=self._serve_one, args=(connection,), daemon=True).start()

    def _serve_one(self, connection):
        link = self.make_link(tcp_allowed=True)
        with connection:
            connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            while not self.stopping:
                ready, _, _ = select.select([connection], [], [], 0.2)
                if not ready:
                    continue
                data = connection.recv(4096)
                if not data:
                    return
                self.pacer.send(link.feed(data), connection.sendall)

    def stop(self):
        self.stopping = True


class PtyServer:
    """RTU on a pseudo-terminal. Replies wait the turnaround first, as a
    device's do: a client's serial transport purges its input once its
    request has left the line."""

    def __init__(self, make_link, pacer: Pacer, turnaround_s=0.02):
        self.make_link = make_link
        self.pacer = pacer
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)
        self.where = "pty=" + os.ttyname(self.slave)
        self.turnaround_s = turnaround_s
        self.stopping = False

    def serve(self):
        link = self.make_link(tcp_allowed=False)
        while not self.stopping:
            ready, _, _ = select.select([self.master], [], [], 0.2)
            if not ready:
                continue
            try:
                data = os.read(self.master, 4096)
            except OSError:
                time.sleep(0.05)
                continue
            writes = link.feed(data)
            if writes:
                writes[0].gap_s += self.turnaround_s
            self.pacer.send(writes, lambda d: os.write(self.master, d))

    def stop(self):
        self.stopping = True
