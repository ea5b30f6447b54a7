#!/usr/bin/python3
"""Residential water-meter simulator speaking Jvg and Vrk frames, for tests (see watersim/meter.py).

Settings: meter_number, password, hmac (hex), asleep, min_preamble, sleep_after_ms,
replies ({"0x0102": "hex body"}), auth_commands ([{"id", "payload", "reply"}]),
profiles ([{"capture_id", "entries_id", "header_id", "capture": [[code, size]],
"header_word", "entries": ["hex"], "page_form"}]), baud, turnaround_ms (pause before an answer, default 20),
residential (the residential meter's own commands, see watersim/residential.py), entries_one, entries_two.
Standard input also takes "SET key=value" in residential mode.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from serialsim.cli import main  # noqa: E402
from watersim.meter import WaterMeter  # noqa: E402

if __name__ == "__main__":
    sys.exit(main(WaterMeter.from_config, __doc__))
