#!/usr/bin/python3
"""Tolm THS meter simulator: the ABNT simulator (same options and stdin
commands, see abnt_sim.py) whose parameter blocks come from the table's
"tolm_ths" state (abntsim/tolm_ths.py). One more stdin command:
  STATE key json    replaces one entry of the state ("STATE version \\"0106\\"")
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from abnt_sim import main  # noqa: E402
from abntsim.tolm_ths import TolmThsMeter  # noqa: E402


def set_state(sim, rest):
    key, _, value = rest.strip().partition(" ")
    sim.meter.set_state(key, json.loads(value))
    return "OK"


if __name__ == "__main__":
    sys.exit(main(meter_class=TolmThsMeter, commands={"STATE": set_state}))
