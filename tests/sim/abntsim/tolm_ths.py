"""A stateful Tolm THS meter: the ABNT meter whose parameter blocks (0x20,
0x21, 0x22, 0x51) are built from a JSON state, byte by byte as the ABNT
parameter block lays them out, for the channel group that the command's
payload (0x00, g) names.

    {"meter": {...},
     "tolm_ths": {"clock": "12:34:56 06/05/24", "week_day": 2, "version": "0107", "model": "0A1B",
                  "groups": [{"magnitudes": [1, 2, 3], "constants": [[1, 1], [1, 1], [1, 1]]}, ...],
                  ...,
                  "blocks": {"22": {"clock": "..."}}}}

Numbers are written as the meter keeps them: a BCD field takes the decimal
number, a raw byte takes the byte's value. "blocks" overrides fields for one
command (hex code). An answer table entry for a block's code wins over the
state. Each block read emits "block code=21 group=1 payload=0001".
"""
from .meter import AbntMeter, Answer, load_table

BLOCK_CODES = {0x20, 0x21, 0x22, 0x51}
DATA_START = 5      # the plain command's data starts at byte 5
BLOCK_END = 256     # the CRC follows


def bcd(value: int) -> int:
    if not 0 <= value <= 99:
        raise ValueError("BCD byte out of range: %r" % value)
    return (value // 10) << 4 | value % 10


def bcd_number(value: int, size: int) -> bytes:
    """`value` as `size` packed BCD bytes, most significant first."""
    text = "%0*d" % (2 * size, value)
    if len(text) != 2 * size:
        raise ValueError("%r does not fit %d BCD bytes" % (value, size))
    return bytes.fromhex(text)


def parts(text: str, sep: str) -> list:
    return [int(p) for p in text.split(sep)]


class Block:
    """The 256-byte parameter block; positions count from byte 0 (the code)."""

    def __init__(self):
        self.data = bytearray(BLOCK_END - DATA_START)

    def put(self, at: int, raw) -> None:
        raw = bytes(raw)
        if at < DATA_START or at + len(raw) > BLOCK_END:
            raise ValueError("bytes %d to %d are outside the block's data" % (at, at + len(raw) - 1))
        self.data[at - DATA_START:at - DATA_START + len(raw)] = raw

    def put_bcd(self, at: int, *values) -> None:
        self.put(at, bytes(bcd(v) for v in values))

    def put_clock(self, at: int, text: str) -> None:
        """"hh:mm:ss DD/MM/YY" as six BCD bytes."""
        clock, day = text.split(" ")
        self.put_bcd(at, *parts(clock, ":"))
        self.put_bcd(at + 3, *parts(day, "/"))

    def put_times(self, at: int, times) -> None:
        for i, hm in enumerate(times):
            self.put_bcd(at + 2 * i, *parts(hm, ":"))


def parameter_block(s: dict, group: int) -> bytes:
    """The block as the meter answers it for channel group `group`."""
    b = Block()
    groups = s.get("groups", [{}])
    g = groups[group] if group < len(groups) else {}
    b.put_clock(5, s.get("clock", "00:00:00 01/01/00"))
    b.put_bcd(11, s.get("week_day", 0))
    b.put_clock(12, s.get("last_integrated_period", "00:00:00 00/00/00"))
    b.put_clock(18, s.get("last_invoice", "00:00:00 00/00/00"))
    b.put_clock(24, s.get("penultimate_invoice", "00:00:00 00/00/00"))
    b.put_times(50, s.get("set_1_peak", []))
    b.put_times(58, s.get("set_1_offpeak", []))
    b.put_times(66, s.get("set_1_reserved", []))
    b.put(74, bcd_number(s.get("words_current", 0), 3))
    b.put(77, bcd_number(s.get("words_previous", 0), 3))
    b.put_bcd(80, s.get("demand_replacements", 0))
    b.put_bcd(81, s.get("demand_interval_current", 0), s.get("demand_interval_previous", 0))
    for i, day in enumerate(s.get("holidays", [])[:15]):
        b.put_bcd(83 + 3 * i, *parts(day, "/"))
    for i, (num, den) in enumerate(g.get("constants", [])[:3]):
        b.put(128 + 6 * i, bcd_number(num, 3) + bcd_number(den, 3))
    b.put_bcd(146, s.get("battery", 0))
    b.put(147, bytes.fromhex(s.get("version", "0107")))
    b.put_bcd(149, s.get("reserved_time_reading", 0), s.get("demand_method", 0))
    b.put(152, bytes.fromhex(s.get("model", "0000")))
    b.put_bcd(155, s.get("automatic_invoice", 0))
    b.put_bcd(156, s.get("automatic_invoice_day", 0))
    b.put_bcd(157, s.get("dst", 0))
    b.put_bcd(158, *parts(s.get("end_of_winter", "00/00"), "/"))
    b.put_bcd(160, *parts(s.get("end_of_summer", "00/00"), "/"))
    b.put_bcd(162, s.get("set_2_condition", 0))
    for i, day in enumerate(s.get("start_dates", [])[:4]):  # set 1 first, set 2 first, set 1 second, set 2 second
        b.put_bcd(163 + 2 * i, *parts(day, "/"))
    b.put_times(171, s.get("set_2_peak", []))
    b.put_times(179, s.get("set_2_offpeak", []))
    b.put_times(187, s.get("set_2_reserved", []))
    b.put(195, bytes(g.get("magnitudes", [0, 0, 0])))
    b.put(198, bytes((s.get("pf_composition", 0),)))
    b.put_bcd(203, *parts(s.get("mass_memory_interval", "00:00"), ":"))
    b.put_bcd(208, s.get("division_by_100", 0))
    b.put(209, bytes(s.get("schedules", [0, 0, 0])))  # Saturdays, Sundays, holidays
    b.put_bcd(212, s.get("tariff", 0))
    b.put(213, bytes.fromhex(s.get("reactive_interval", "0000")))  # two bytes, high first
    b.put_bcd(217, s.get("power_factor_inductive", 0), s.get("power_factor_capacitive", 0))
    b.put_times(219, s.get("reactive_times", []))  # set 1 ind, set 1 cap, set 2 ind, set 2 cap
    b.put(235, bytes(s.get("reactive_codes", [0, 0])))
    b.put_bcd(237, s.get("time_segments", 0))
    b.put_bcd(240, s.get("user_output", 0), s.get("manufacturer", 0))
    b.put_bcd(245, s.get("tax_page", 0))
    b.put(246, bytes((s.get("channel_groups", 1),)))
    b.put_bcd(247, s.get("synchronism", 0))
    b.put_bcd(248, s.get("automatic_invoice_hour", 0))
    b.put(255, bytes((s.get("byte_255", 0),)))
    return bytes(b.data)


class TolmThsMeter(AbntMeter):
    """The ABNT meter with its parameter blocks answered from the state."""

    def __init__(self, table=None, faults=(), events=None, **settings):
        table = load_table(table)
        super().__init__(table, faults, events, **settings)
        self.state = dict(table.get("tolm_ths", {}))

    def set_state(self, key: str, value) -> None:
        with self.lock:
            self.state[key] = value

    def block_state(self, code: int) -> dict:
        state = dict(self.state)
        state.update(self.state.get("blocks", {}).get("%02X" % code, {}))
        return state

    def _answer_key(self, code: int, payload: bytes):
        if code not in BLOCK_CODES or "%02X" % code in self.answers:
            return super()._answer_key(code, payload)
        group = payload[1]
        self.events.emit("block", code="%02X" % code, group=group, payload=payload[:2].hex().upper())
        key = "STATE:%02X:%d" % (code, group)
        self.answers[key] = Answer(parameter_block(self.block_state(code), group).hex())
        return key, b""
