"""DLMS wrapper (IEC 62056-47): 8-byte header version, source wPort, destination wPort, length."""
from dataclasses import dataclass

HEADER = 8
VERSION = 1


@dataclass
class WrapperFrame:
    src: int
    dst: int
    data: bytes
    version: int = VERSION

    def encode(self) -> bytes:
        return (self.version.to_bytes(2, "big") + self.src.to_bytes(2, "big") + self.dst.to_bytes(2, "big")
                + len(self.data).to_bytes(2, "big") + self.data)


class WrapperScanner:
    """Cuts wrapper frames out of a TCP byte stream; a bad version drops the buffer."""

    def __init__(self):
        self.buffer = bytearray()
        self.rejected = []

    def feed(self, data: bytes) -> list:
        self.buffer += data
        frames = []
        while len(self.buffer) >= HEADER:
            version = int.from_bytes(self.buffer[0:2], "big")
            if version != VERSION:
                self.rejected.append(("version", bytes(self.buffer)))
                self.buffer.clear()
                break
            length = int.from_bytes(self.buffer[6:8], "big")
            if len(self.buffer) < HEADER + length:
                break
            frames.append(WrapperFrame(int.from_bytes(self.buffer[2:4], "big"),
                                       int.from_bytes(self.buffer[4:6], "big"),
                                       bytes(self.buffer[HEADER:HEADER + length])))
            del self.buffer[:HEADER + length]
        return frames

    def reset(self):
        self.buffer.clear()
