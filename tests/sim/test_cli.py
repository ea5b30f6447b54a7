"""The command line: READY line, EVENT lines, faults given on the command line and on stdin."""
import json
import os
import queue
import subprocess
import sys
import tempfile
import threading
import unittest

from sim_client import CLOCK_LN, Client, TcpLine, WrapperLink, HdlcLink, PtyLine

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "dlms_sim.py")


class Cli(unittest.TestCase):
    def spawn(self, *args):
        proc = subprocess.Popen([sys.executable, SCRIPT, *args], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True, bufsize=1)
        self.addCleanup(self.finish, proc)
        ready = proc.stdout.readline().strip()
        if not ready.startswith("READY "):
            proc.kill()
            self.fail("no READY line: %r %s" % (ready, proc.stderr.read()))
        self.output, self.seen = queue.Queue(), []
        threading.Thread(target=lambda: [self.output.put(l.strip()) for l in proc.stdout], daemon=True).start()
        return proc, ready

    @staticmethod
    def finish(proc):
        if proc.poll() is None:
            proc.stdin.write("QUIT\n")
            proc.stdin.flush()
            try:
                proc.wait(5)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
        proc.stdin.close()
        proc.stderr.close()

    def lines_until(self, proc, prefix, timeout=5.0):
        """Every line read so far, once a line starting with `prefix` has come."""
        if any(line.startswith(prefix) for line in self.seen):
            return self.seen
        try:
            while True:
                line = self.output.get(timeout=timeout)
                self.seen.append(line)
                if line.startswith(prefix):
                    return self.seen
        except queue.Empty:
            self.fail("no %r in %r" % (prefix, self.seen))

    def test_tcp_wrapper_with_table_and_stdin_fault(self):
        with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as fh:
            json.dump({"meter": {"lls_password": "secret!!"},
                       "objects": [{"class_id": 8, "ln": "0.0.1.0.0.255", "start": "2030-01-02T03:04:05"}]}, fh)
        self.addCleanup(os.unlink, fh.name)
        proc, ready = self.spawn("--tcp", "--objects", fh.name, "--fault", "silence:on=get,nth=2")
        port = int(ready.rsplit(":", 1)[1])
        line = TcpLine(port)
        self.addCleanup(line.close)
        client = Client(WrapperLink(line, timeout=0.5), mechanism=1, password=b"secret!!")
        client.associate()
        self.assertEqual(client.get(8, CLOCK_LN, 2)[2:6], bytes.fromhex("07EE0102"))
        with self.assertRaises(TimeoutError):
            client.get(8, CLOCK_LN, 2)
        proc.stdin.write("FAULT garbage:on=get\n")
        proc.stdin.flush()
        self.lines_until(proc, "OK")
        proc.stdin.write("FAULT nonsense\n")
        proc.stdin.flush()
        self.assertTrue(self.lines_until(proc, "ERROR")[-1].startswith("ERROR unknown fault"))
        lines = self.lines_until(proc, "EVENT get ")
        self.assertTrue(any(l.startswith("EVENT aarq mechanism=1") for l in lines))
        self.assertFalse(any("secret" in l for l in lines))

    def test_stdin_refusal_and_stored_value(self):
        proc, ready = self.spawn("--tcp")
        line = TcpLine(int(ready.rsplit(":", 1)[1]))
        self.addCleanup(line.close)
        client = Client(WrapperLink(line, timeout=0.5))
        client.associate()
        for command, answer in [("REFUSE get 0.0.1.0.0.255 2 3", "OK"), ("REFUSE put 0.0.1.0.0.255 2 3", "ERROR"),
                                ("REFUSE get 9.9.9.9.9.9 2 3", "ERROR"), ("VALUE 1.0.1.8.0.255 2 {\"u32\": 7}", "OK"),
                                ("VALUE 1.0.1.8.0.255 2 {\"u32\": 1, \"u8\": 1}", "ERROR")]:
            self.seen.clear()
            proc.stdin.write(command + "\n")
            proc.stdin.flush()
            self.assertTrue(self.lines_until(proc, answer)[-1].startswith(answer), command)
        with self.assertRaisesRegex(LookupError, "GET refused: c401c10103"):  # read-write-denied
            client.get(8, CLOCK_LN, 2)
        proc.stdin.write("REFUSE get 0.0.1.0.0.255 2 none\n")
        proc.stdin.flush()
        self.seen.clear()
        self.lines_until(proc, "OK")
        self.assertEqual(client.get(8, CLOCK_LN, 2)[:2], bytes.fromhex("090C"))
        self.assertEqual(client.get(3, bytes((1, 0, 1, 8, 0, 255)), 2), bytes.fromhex("0600000007"))

    def test_pty_ready_line_and_bad_arguments(self):
        proc, ready = self.spawn("--pty", "--mode-e", "--quiet")
        path = ready.split("=", 1)[1]
        self.assertTrue(os.path.exists(path))
        bad = subprocess.run([sys.executable, SCRIPT, "--tcp", "--set", "no_such_setting=1"],
                             capture_output=True, text=True, timeout=10)
        self.assertEqual(bad.returncode, 2)
        self.assertIn("no_such_setting", bad.stderr)


if __name__ == "__main__":
    unittest.main()
