#!/usr/bin/python3
"""GETs per second of the simulator's own small client over loopback TCP:
the raw exchange time that the C++ stack is measured against.

    /usr/bin/python3 tests/bench/dlms_get_raw.py hdlc|wrapper [count]
"""
import os
import subprocess
import sys
import time

SIM_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sim")
sys.path.insert(0, SIM_DIR)
import sim_client  # noqa: E402


def main():
    link_name = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    sim = subprocess.Popen(["/usr/bin/python3", os.path.join(SIM_DIR, "dlms_sim.py"), "--tcp", "--link", link_name,
                            "--quiet"], stdout=subprocess.PIPE, text=True)
    try:
        ready = sim.stdout.readline().strip()
        port = int(ready.rsplit(":", 1)[1])
        line = sim_client.TcpLine(port)
        link = sim_client.HdlcLink(line) if link_name == "hdlc" else sim_client.WrapperLink(line)
        if link_name == "hdlc":
            link.connect()
        client = sim_client.Client(link, mechanism=1, password=b"00000000")
        client.associate()
        start = time.monotonic()
        for _ in range(count):
            client.get(8, sim_client.CLOCK_LN, 2)
        seconds = time.monotonic() - start
        print("raw client, %-8s %8.1f GETs/s  %7.3f ms each" % (link_name, count / seconds, seconds / count * 1e3))
        line.close()
    finally:
        sim.terminate()
        sim.wait()


if __name__ == "__main__":
    main()
