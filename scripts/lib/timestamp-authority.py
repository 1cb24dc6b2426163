#!/usr/bin/env python3
"""An RFC 3161 time-stamp authority over HTTP on 127.0.0.1, for checks only.

    timestamp-authority.py CONFIG PORT_FILE

Each POST body is a time-stamp query; `openssl ts -reply -config CONFIG`
answers it, and the reply goes back as application/timestamp-reply. The
port is chosen by the system and written to PORT_FILE once the socket
listens. Runs until it is ended by a signal.
"""

import http.server
import os
import signal
import subprocess
import sys
import tempfile


class TimeStampHandler(http.server.BaseHTTPRequestHandler):
    config = ""

    def do_POST(self):
        query = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        with tempfile.TemporaryDirectory() as folder:
            query_file = os.path.join(folder, "query.tsq")
            reply_file = os.path.join(folder, "reply.tsr")
            with open(query_file, "wb") as out:
                out.write(query)
            made = subprocess.run(
                ["openssl", "ts", "-reply", "-config", self.config,
                 "-queryfile", query_file, "-out", reply_file],
                capture_output=True, check=False)
            if made.returncode != 0:
                sys.stderr.write(made.stderr.decode(errors="replace"))
                self.send_error(500, "openssl ts -reply failed")
                return
            with open(reply_file, "rb") as reply_in:
                reply = reply_in.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: timestamp-authority.py CONFIG PORT_FILE")
    TimeStampHandler.config = sys.argv[1]
    server = http.server.HTTPServer(("127.0.0.1", 0), TimeStampHandler)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    # Written whole under another name first, so that a reader never sees
    # half a number.
    port_file = sys.argv[2]
    with open(port_file + ".new", "w", encoding="ascii") as out:
        out.write(f"{server.server_address[1]}\n")
    os.replace(port_file + ".new", port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
