#!/usr/bin/python3
"""Recloser simulator speaking Jvd frames, for tests (see jvdsim/device.py).

Settings: address (default 0x0011), replies ({"0x10": "hex data after the echoed count"}), baud,
turnaround_ms (pause before an answer, default 20).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from jvdsim.device import JvdDevice  # noqa: E402
from serialsim.cli import main  # noqa: E402

if __name__ == "__main__":
    sys.exit(main(JvdDevice.from_config, __doc__))
