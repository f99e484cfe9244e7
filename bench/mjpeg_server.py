#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Corvana developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A live camera stand-in: serves the JPEG files of a folder, in name order and
round and round, as an MJPG stream over HTTP on 127.0.0.1 at a fixed frame
rate. Frames are sent on a clock, as a camera sends them, whether or not the
reader keeps up.

usage: mjpeg_server.py PORT FOLDER [FPS]
"""
import http.server
import pathlib
import sys
import time

port, folder = int(sys.argv[1]), pathlib.Path(sys.argv[2])
fps = float(sys.argv[3]) if len(sys.argv) > 3 else 30.0
frames = [p.read_bytes() for p in sorted(folder.glob("*.jpg"))]


class Stream(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Type", "multipart/x-mixed-replace; boundary=frame")
        self.end_headers()
        start, n = time.monotonic(), 0
        try:
            while True:
                delay = start + n / fps - time.monotonic()
                if delay > 0:
                    time.sleep(delay)
                jpeg = frames[n % len(frames)]
                self.wfile.write(b"--frame\r\nContent-Type: image/jpeg\r\nContent-Length: %d\r\n\r\n" % len(jpeg))
                self.wfile.write(jpeg + b"\r\n")
                n += 1
        except (BrokenPipeError, ConnectionResetError):
            pass

    def log_message(self, *args):
        pass


http.server.ThreadingHTTPServer(("127.0.0.1", port), Stream).serve_forever()
