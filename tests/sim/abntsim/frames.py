"""Byte formats: command and reply frames, occurrences, user-output and PIMA frames."""
import crcmod.predefined

# CRC-16/ARC: reflected 0x8005, initial 0, no final XOR ("123456789" -> 0xBB3D).
crc16 = crcmod.predefined.mkCrcFun("crc-16")

COMMAND_BODY = 64
COMMAND_BYTES = 66
PREFIX_BYTES = 5
ADDRESS_MARKER = 0x99
REPLY_BODY = 256
REPLY_BYTES = 258

ACK, NAK, WAIT, ENQ = 0x06, 0x15, 0x10, 0x05
OCCURRENCE = 0x40
NOT_IMPLEMENTED = 0x39          # '9'
EXTENDED = 0x98
LETTER_READ, LETTER_WRITE = 0x52, 0x57   # 'R', 'W'

# Occurrence codes (byte 5 of an occurrence frame).
OCC_INVALID_PASSWORD = 0x11
OCC_NOT_ENABLED = 0x12
OCC_REPEATED_MAGNITUDE = 0x13
OCC_KEY_REQUIRED = 0x36
OCC_BUSY = 0x37


def with_crc(body: bytes) -> bytes:
    c = crc16(body)
    return bytes(body) + bytes((c & 0xFF, c >> 8))


def crc_ok(frame: bytes) -> bool:
    return len(frame) >= 2 and crc16(frame[:-2]) == frame[-2] | frame[-1] << 8


def command_frame(code: int, reader: bytes = b"\0\0\0", payload: bytes = b"", serial: bytes = None) -> bytes:
    """A command as a reader sends it: 66 bytes, or 71 with the multipoint prefix."""
    body = bytes((code,)) + bytes(reader) + bytes(payload)
    if len(body) > COMMAND_BODY:
        raise ValueError("command body longer than 64 bytes")
    frame = with_crc(body.ljust(COMMAND_BODY, b"\0"))
    return (bytes((ADDRESS_MARKER,)) + bytes(serial) + frame) if serial is not None else frame


def reply_frame(first: int, serial: bytes, data: bytes = b"") -> bytes:
    """258 bytes: first byte, the 4 serial-number bytes, data from byte 5, zero padding, CRC."""
    body = bytes((first,)) + bytes(serial) + bytes(data)
    if len(body) > REPLY_BODY:
        raise ValueError("reply data longer than 251 bytes")
    return with_crc(body.ljust(REPLY_BODY, b"\0"))


def occurrence_frame(serial: bytes, code: int, data: bytes = b"") -> bytes:
    return reply_frame(OCCURRENCE, serial, bytes((code,)) + bytes(data))


def xor_complement(data: bytes) -> int:
    x = 0
    for b in data:
        x ^= b
    return 0xFF - x


def user_output_frame(size: int, payload: bytes) -> bytes:
    """Fixed-length user-output frame of 8 bytes (7 + XOR check) or 9, 53, 56 bytes (CRC last)."""
    if size == 8 and len(payload) == 7:
        return bytes(payload) + bytes((xor_complement(payload),))
    if size in (9, 53, 56) and len(payload) == size - 2:
        return with_crc(payload)
    raise ValueError("user-output frames are 8, 9, 53 or 56 bytes")


def pima_frame(ident: bytes, data: bytes) -> bytes:
    """Normal PIMA frame: AA 55, 5 identification bytes, L, data, CRC over bytes 2..7+L."""
    if len(ident) != 5:
        raise ValueError("5 identification bytes")
    body = bytes(ident) + bytes((len(data),)) + bytes(data)
    c = crc16(body)
    return b"\xAA\x55" + body + bytes((c & 0xFF, c >> 8))


def pima_crypted_frame(ident: bytes, extra: bytes, data: bytes) -> bytes:
    """Crypted PIMA frame: AA 55, 5 identification and 4 clear bytes, L, scrambled data, CRC.

    Scrambling: the first data byte is XORed with the key byte (XOR of the 9
    clear bytes), every further one with the scrambled byte before it; the
    reader undoes it, so the first CRC byte also goes through the chain."""
    if len(ident) != 5 or len(extra) != 4:
        raise ValueError("5 identification and 4 extra bytes")
    key = 0
    for b in bytes(ident) + bytes(extra):
        key ^= b
    scrambled = bytearray()
    previous = key
    for b in data:
        previous = b ^ previous
        scrambled.append(previous)
    body = bytes(ident) + bytes(extra) + bytes((len(data),)) + bytes(scrambled)
    c = crc16(body)
    return b"\xAA\x55" + body + bytes((c & 0xFF, c >> 8))
