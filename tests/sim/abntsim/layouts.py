"""Answer layouts built from fields, so that a table states what a meter
holds rather than bytes. Each builder returns the data of the answer from
the byte where the table's data starts (byte 5 of a plain command, byte 6 of
an extended one); positions below count from byte 0 of the frame.

    {"layout": "parameter_block", "fields": {"version": "0201", "date": "06/05/24", ...}}

Layouts: parameter_block (0x21, 0x22, 0x51), measurement_parameters (0x80),
totalizers (0x23), partial_registers (0x44), holiday_table (0x98 0x32).
"""

FRAME_END = 256  # CRC follows


def bcd(n: int) -> int:
    if not 0 <= n <= 99:
        raise ValueError("BCD byte out of range: %r" % n)
    return (n // 10) << 4 | n % 10


def bcd_digits(n: int, size: int) -> bytes:
    """n as `size` packed BCD bytes, most significant first."""
    text = "%0*d" % (2 * size, n)
    if len(text) != 2 * size:
        raise ValueError("%r does not fit %d BCD bytes" % (n, size))
    return bytes.fromhex(text)


def numbers(text: str, sep: str):
    return [int(part) for part in text.split(sep)]


class Frame:
    def __init__(self, start: int):
        self.start = start
        self.data = bytearray(FRAME_END - start)

    def put(self, at: int, raw):
        raw = bytes(raw)
        self.data[at - self.start:at - self.start + len(raw)] = raw

    def put_bcd(self, at: int, *values):
        self.put(at, bytes(bcd(v) for v in values))


def _time(frame, at, text):          # "hh:mm:ss" or "hh:mm"
    frame.put_bcd(at, *numbers(text, ":"))


def _date(frame, at, text):          # "DD/MM/YY"
    frame.put_bcd(at, *numbers(text, "/"))


def parameter_block(f: dict) -> bytes:
    """The parameter answer as the device's parameter Part lays it out."""
    frame = Frame(5)
    _time(frame, 5, f.get("time", "00:00:00"))
    _date(frame, 8, f.get("date", "01/01/00"))
    frame.put_bcd(11, f.get("week_day", 0))
    for at, key in ((12, "last_demand_interval"), (18, "last_billing"), (24, "second_to_last_billing")):
        clock, day = f.get(key, "00:00:00 00/00/00").split(" ")
        _time(frame, at, clock)
        _date(frame, at + 3, day)
    for at, key in ((50, "peak"), (58, "off_peak"), (66, "reserved")):
        for i, hm in enumerate(f.get(key, [])):
            _time(frame, at + 2 * i, hm)
    frame.put(74, bcd_digits(f.get("current_words", 0), 3))
    frame.put(77, bcd_digits(f.get("second_words", 0), 3))
    frame.put(80, bytes((f.get("demand_replacements", 0),)))
    frame.put_bcd(81, f.get("demand_interval", 0), f.get("second_interval", 0))
    for i, day in enumerate(f.get("holidays", [])[:15]):
        _date(frame, 83 + 3 * i, day)
    for i, (num, den) in enumerate(f.get("constants", [])[:3]):
        frame.put(128 + 6 * i, bcd_digits(num, 3) + bcd_digits(den, 3))
    frame.put_bcd(146, f.get("battery", 0))
    frame.put(147, bytes.fromhex(f.get("version", "0000")))
    frame.put_bcd(149, f.get("reading_condition_reserved_time", 0), f.get("demand_method", 0))
    frame.put(152, bytes.fromhex(f.get("model", "0000")))
    frame.put_bcd(155, f.get("automatic_invoice", 0))
    frame.put(156, bytes((f.get("automatic_invoice_day", 0),)))
    frame.put_bcd(157, f.get("dst", 0))
    frame.put_bcd(158, *numbers(f.get("end_of_winter", "00/00"), "/"))
    frame.put_bcd(160, *numbers(f.get("end_of_summer", "00/00"), "/"))
    frame.put(195, bytes(f.get("magnitude_codes", [0, 0, 0])))
    frame.put(198, bytes((f.get("pf_composition_code", 0),)))
    frame.put_bcd(203, *numbers(f.get("mass_memory", "00:00"), ":"))
    frame.put_bcd(208, f.get("division_by_100", 0))
    frame.put(209, bytes((f.get("saturday", 0), f.get("sunday", 0), f.get("holidays_mode", 0))))
    frame.put_bcd(237, f.get("segments", 0))
    frame.put_bcd(239, f.get("measurement", 0), f.get("flag_240", 0), f.get("variant", 0))
    frame.put_bcd(245, f.get("tax_page", 0))
    frame.put(246, bytes((f.get("groups", 0),)))
    frame.put(248, bytes((f.get("invoice_hour", 0),)))
    frame.put(255, bytes((f.get("byte_255", 0),)))
    return bytes(frame.data)


def measurement_parameters(f: dict) -> bytes:
    """0x80: only the fourth tariff's start times (bytes 175-182) are set."""
    frame = Frame(5)
    for i, hm in enumerate(f.get("tariff_d", [])[:4]):
        _time(frame, 175 + 2 * i, hm)
    return bytes(frame.data)


ENERGIES = ("general", "peak", "reverse_peak", "offpeak", "reverse_offpeak", "reserved", "reverse_reserved")
DEMANDS = ("last_interval", "max_peak", "reverse_max_peak", "max_offpeak", "reverse_max_offpeak", "max_reserved",
           "reverse_max_reserved", "cumulative_peak", "reverse_cumulative_peak", "cumulative_offpeak",
           "reverse_cumulative_offpeak", "cumulative_reserved", "reverse_cumulative_reserved")


def totalizers(f: dict) -> bytes:
    """0x23: three 74-byte channel blocks from byte 5 (seven ten-digit
    energies, thirteen six-digit demands), then two trailing energies and
    four trailing demands (227-248)."""
    frame = Frame(5)
    for c, channel in enumerate(f.get("channels", [])[:3]):
        at = 5 + 74 * c
        for i, name in enumerate(ENERGIES):
            frame.put(at + 5 * i, bcd_digits(channel.get(name, 0), 5))
        for i, name in enumerate(DEMANDS):
            frame.put(at + 35 + 3 * i, bcd_digits(channel.get(name, 0), 3))
    for i, value in enumerate(f.get("trailing_energies", [])[:2]):
        frame.put(227 + 5 * i, bcd_digits(value, 5))
    for i, value in enumerate(f.get("trailing_demands", [])[:4]):
        frame.put(237 + 3 * i, bcd_digits(value, 3))
    return bytes(frame.data)


def partial_registers(f: dict) -> bytes:
    """0x44: seven four-byte registers, then six 8-byte demands (hh mm, DD MM
    YY, six digits) per post at 33 (peak), 81 (off-peak), 129 (reserved),
    and after two more registers at 185 (fourth post)."""
    frame = Frame(5)
    for post, at in (("peak", 33), ("offpeak", 81), ("reserved", 129), ("fourth_post", 185)):
        for i, entry in enumerate(f.get(post, [])[:6]):
            where = at + 8 * i
            _time(frame, where, entry["time"])
            _date(frame, where + 2, entry["date"])
            frame.put(where + 5, bcd_digits(entry["value"], 3))
    return bytes(frame.data)


def holiday_table(f: dict) -> bytes:
    """0x98 0x32 from byte 6: two bytes, then up to 82 dates (DD MM YY, year
    00 for a holiday of every year) from byte 8, zeros after the last one,
    and at byte 254 how many more the meter takes."""
    frame = Frame(6)
    entries = list(f.get("fixed", [])) + list(f.get("mobile", []))
    for i, day in enumerate(entries[:82]):
        parts = numbers(day, "/")
        _date(frame, 8 + 3 * i, "/".join(str(p) for p in (parts + [0])[:3]))
    frame.put(254, bytes((f.get("available", 0),)))
    return bytes(frame.data)


BUILDERS = {
    "parameter_block": parameter_block,
    "measurement_parameters": measurement_parameters,
    "totalizers": totalizers,
    "partial_registers": partial_registers,
    "holiday_table": holiday_table,
}


def build(spec: dict) -> str:
    """The data of a {"layout": name, "fields": {...}} entry, as hex."""
    return BUILDERS[spec["layout"]](spec.get("fields", {})).hex()
