"""Modbus RTU and TCP (MBAP) framing as a device sees it.

Written from the protocol description, apart from the C++ client.
"""
from serialsim.crc import crc16_modbus as crc16


def rtu_frame(address: int, pdu: bytes) -> bytes:
    body = bytes((address,)) + pdu
    return body + crc16(body).to_bytes(2, "little")


def tcp_frame(transaction: int, unit: int, pdu: bytes) -> bytes:
    return (transaction.to_bytes(2, "big") + b"\x00\x00" + (len(pdu) + 1).to_bytes(2, "big")
            + bytes((unit,)) + pdu)


# Request sizes of the functions whose size the function code fixes.
FIXED_RTU_REQUEST = {0x01: 8, 0x02: 8, 0x03: 8, 0x04: 8, 0x05: 8, 0x06: 8}
# Functions whose request carries a byte count at byte 6.
COUNTED_RTU_REQUEST = {0x0F, 0x10}


def find_rtu_request(buffer: bytes):
    """The size of the RTU request at the start of `buffer`, or None while
    none is whole. A function whose size nothing in the frame gives (0x0A)
    ends at the shortest prefix with a valid CRC, as a gap would end it on a
    line."""
    if len(buffer) < 4:
        return None
    function = buffer[1]
    if function in FIXED_RTU_REQUEST:
        candidates = [FIXED_RTU_REQUEST[function]]
    elif function in COUNTED_RTU_REQUEST:
        candidates = [9 + buffer[6]] if len(buffer) > 6 else []
    else:
        candidates = range(4, min(len(buffer), 256) + 1)
    for size in candidates:
        if size <= len(buffer) and crc16(buffer[:size - 2]) == int.from_bytes(buffer[size - 2:size], "little"):
            return size
    return None


def find_tcp_request(buffer: bytes):
    """The size of the MBAP request at the start of `buffer`, or None."""
    if len(buffer) < 8 or buffer[2:4] != b"\x00\x00":
        return None
    length = int.from_bytes(buffer[4:6], "big")
    if length < 2 or length > 254 or len(buffer) < 6 + length:
        return None
    return 6 + length


def plausible_tcp_start(buffer: bytes) -> bool:
    """Whether the bytes could still become an MBAP request."""
    if len(buffer) >= 4 and buffer[2:4] != b"\x00\x00":
        return False
    if len(buffer) >= 6:
        length = int.from_bytes(buffer[4:6], "big")
        return 2 <= length <= 254
    return True
