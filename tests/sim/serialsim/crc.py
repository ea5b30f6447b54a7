"""CRC-16/MODBUS bit by bit: reflected polynomial 0x8005 (0xA001), initial 0xFFFF, no final XOR."""


def crc16_modbus(data: bytes) -> int:
    crc = 0xFFFF
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return crc
