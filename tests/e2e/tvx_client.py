"""Helpers for end-to-end tests: stubs generated from our schema at test time,
and a running server process."""
import importlib
import os
import re
import shutil
import subprocess
import sys
import tempfile

HEALTH_PROTO_ROOT = "/usr/share/grpc-proto"


def generate_stubs(proto_root, files, out_dir):
    """Runs protoc with the Python and gRPC plugins and puts out_dir on sys.path.
    The standard health-check schema is generated as module health_check_pb2
    (its own path would shadow the grpc package)."""
    plugin = "/usr/bin/grpc_python_plugin"
    extra = os.path.join(out_dir, "extra-protos")
    os.makedirs(extra, exist_ok=True)
    shutil.copy(os.path.join(HEALTH_PROTO_ROOT, "grpc/health/v1/health.proto"),
                os.path.join(extra, "health_check.proto"))
    cmd = ["protoc", f"-I{proto_root}", f"-I{extra}",
           f"--python_out={out_dir}", f"--grpc_out={out_dir}",
           f"--plugin=protoc-gen-grpc={plugin}"] + files + ["health_check.proto"]
    subprocess.run(cmd, check=True)
    if out_dir not in sys.path:
        sys.path.insert(0, out_dir)


def load(module):
    return importlib.import_module(module)


class ServerProcess:
    """The server binary started in its own working directory."""

    LISTENING = re.compile(rb"Server listening on port (\d+)\n")

    def __init__(self, binary, args, cwd=None, preexec_fn=None):
        self.cwd = cwd or tempfile.mkdtemp(prefix="tvx-e2e-")
        self.proc = subprocess.Popen([binary] + list(args), cwd=self.cwd, preexec_fn=preexec_fn,
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.stdout = b""
        self.port = None

    def wait_listening(self, timeout=20.0):
        """Reads stdout until the listening line; returns the port or None on exit."""
        import selectors
        import time
        sel = selectors.DefaultSelector()
        sel.register(self.proc.stdout, selectors.EVENT_READ)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if not sel.select(timeout=max(0.0, deadline - time.monotonic())):
                break
            chunk = os.read(self.proc.stdout.fileno(), 4096)
            if not chunk:
                return None
            self.stdout += chunk
            match = self.LISTENING.search(self.stdout)
            if match:
                self.port = int(match.group(1))
                return self.port
        raise TimeoutError("server did not report its port")

    def stop(self, sig=None):
        import signal
        if self.proc.poll() is None:
            self.proc.send_signal(sig or signal.SIGTERM)
        out, err = self.proc.communicate(timeout=20)
        self.stdout += out
        return self.proc.returncode, err
