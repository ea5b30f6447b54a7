"""The device's tables and its answers to request PDUs.

Tables are data: coils and discrete inputs are lists of bits, holding and
input registers lists of 16-bit words. A request that reaches past a table
gets exception 2, an unknown function exception 1.
"""
import threading

TABLE_SIZE = 2048
KINDS = ("coil", "input", "holding", "inreg")

ILLEGAL_FUNCTION = 1
ILLEGAL_DATA_ADDRESS = 2
ILLEGAL_DATA_VALUE = 3


class ModbusError(Exception):
    def __init__(self, code):
        super().__init__(code)
        self.code = code


class Device:
    def __init__(self, unit=1, events=None):
        self.unit = unit
        self.tables = {"coil": [0] * TABLE_SIZE, "input": [0] * TABLE_SIZE,
                       "holding": [0] * TABLE_SIZE, "inreg": [0] * TABLE_SIZE}
        self.lock = threading.Lock()
        self.events = events or (lambda name, fields: None)

    # ---- data access, in the packing of the wire ----
    def set(self, kind, address, data: bytes):
        table = self.tables[kind]
        with self.lock:
            if kind in ("coil", "input"):
                for i in range(len(data) * 8):
                    self._store(table, address + i, data[i // 8] >> (i % 8) & 1)
            else:
                for i in range(0, len(data) - 1, 2):
                    self._store(table, address + i // 2, int.from_bytes(data[i:i + 2], "big"))

    def get(self, kind, address, count) -> bytes:
        table = self.tables[kind]
        with self.lock:
            values = self._slice(table, address, count)
        if kind in ("coil", "input"):
            out = bytearray((count + 7) // 8)
            for i, bit in enumerate(values):
                out[i // 8] |= bit << (i % 8)
            return bytes(out)
        return b"".join(v.to_bytes(2, "big") for v in values)

    @staticmethod
    def _store(table, index, value):
        if not 0 <= index < len(table):
            raise ModbusError(ILLEGAL_DATA_ADDRESS)
        table[index] = value

    @staticmethod
    def _slice(table, address, count):
        if count < 0 or address < 0 or address + count > len(table):
            raise ModbusError(ILLEGAL_DATA_ADDRESS)
        return table[address:address + count]

    # ---- requests ----
    def answer(self, pdu: bytes) -> bytes:
        """The reply PDU to a request PDU; an exception reply for a refused one."""
        function = pdu[0]
        handler = HANDLERS.get(function)
        try:
            if handler is None:
                raise ModbusError(ILLEGAL_FUNCTION)
            if len(pdu) < 5:
                raise ModbusError(ILLEGAL_DATA_VALUE)
            return bytes((function,)) + handler(self, pdu)
        except ModbusError as e:
            return bytes((function | 0x80, e.code))

    def _read(self, kind, pdu):
        address, count = int.from_bytes(pdu[1:3], "big"), int.from_bytes(pdu[3:5], "big")
        limit = 2000 if kind in ("coil", "input") else 125
        if not 1 <= count <= limit:
            raise ModbusError(ILLEGAL_DATA_VALUE)
        data = self.get(kind, address, count)
        return bytes((len(data),)) + data

    def _write_coil(self, pdu):
        address, value = int.from_bytes(pdu[1:3], "big"), int.from_bytes(pdu[3:5], "big")
        if value not in (0x0000, 0xFF00):
            raise ModbusError(ILLEGAL_DATA_VALUE)
        with self.lock:
            self._store(self.tables["coil"], address, 1 if value else 0)
        self.events("write", {"kind": "coil", "address": address, "hex": pdu[3:5].hex().upper()})
        return pdu[1:5]

    def _write_register(self, pdu):
        address = int.from_bytes(pdu[1:3], "big")
        self.set("holding", address, pdu[3:5])
        self.events("write", {"kind": "holding", "address": address, "hex": pdu[3:5].hex().upper()})
        return pdu[1:5]

    def _write_registers(self, pdu):
        address, count = int.from_bytes(pdu[1:3], "big"), int.from_bytes(pdu[3:5], "big")
        if len(pdu) < 6 or pdu[5] != 2 * count or len(pdu) != 6 + 2 * count or not 1 <= count <= 123:
            raise ModbusError(ILLEGAL_DATA_VALUE)
        self.set("holding", address, pdu[6:])
        self.events("write", {"kind": "holding", "address": address, "hex": pdu[6:].hex().upper()})
        return pdu[1:5]

    def _write_meter(self, pdu):
        """The bulk water meter's write: start address, register count, then
        the command's data (its size is the command's; nothing in the frame
        gives it). The data lands in the holding registers from the start
        address; the reply echoes start address and count."""
        address = int.from_bytes(pdu[1:3], "big")
        data = pdu[5:]
        self.set("holding", address, data + (b"\x00" if len(data) % 2 else b""))
        self.events("write", {"kind": "meter", "address": address, "count": int.from_bytes(pdu[3:5], "big"),
                              "hex": data.hex().upper()})
        return pdu[1:5]


HANDLERS = {
    0x01: lambda d, pdu: d._read("coil", pdu),
    0x02: lambda d, pdu: d._read("input", pdu),
    0x03: lambda d, pdu: d._read("holding", pdu),
    0x04: lambda d, pdu: d._read("inreg", pdu),
    0x05: Device._write_coil,
    0x06: Device._write_register,
    0x0A: Device._write_meter,
    0x10: Device._write_registers,
}
