#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Corvana developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Time from exec to the first map of a program's window, and its resident
memory once idle, for Corvana against a bare Qt 5 Widgets window, as it
comes and without Qt's OpenGL set-up for widgets (which Corvana skips): all
three started ROUNDS times in turn (interleaved, so a busy machine slows all
alike) on the display in $DISPLAY, with no window manager. An X client
watching the root window for MapNotify marks the moment.

usage: start_time.py BARE_WINDOW CORVANA [ROUNDS]
"""
import ctypes
import os
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time

bare, corvana = sys.argv[1], sys.argv[2]
rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 5

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("start_time.py: cannot open the display")
x11.XSelectInput(display, x11.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY_MASK)
x11.XFlush(display)
connection = x11.XConnectionNumber(display)
event = ctypes.create_string_buffer(192)


def drain():
    while x11.XPending(display):
        x11.XNextEvent(display, event)


def wait_for_map(deadline):
    while time.monotonic() < deadline:
        while x11.XPending(display):
            x11.XNextEvent(display, event)
            if ctypes.c_int.from_buffer(event).value == MAP_NOTIFY:
                return time.monotonic()
        select.select([connection], [], [], 0.05)
    return None


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def one_start(command, env):
    drain()
    started = time.monotonic()
    program = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = wait_for_map(started + 30)
    time.sleep(3)
    rss = resident_mb(program.pid)
    program.send_signal(signal.SIGTERM)
    try:
        program.wait(10)
    except subprocess.TimeoutExpired:
        program.kill()
        program.wait()
    if mapped is None:
        sys.exit(f"start_time.py: {command[0]} mapped no window within 30 s")
    return mapped - started, rss


with tempfile.TemporaryDirectory() as home:
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"))
    # Its first start writes the user's files; the rounds measure later starts.
    one_start([corvana], env)
    contestants = (("bare", [bare]), ("bare --raster", [bare, "--raster"]), ("corvana", [corvana]))
    times = {name: [] for name, _ in contestants}
    memory = {name: [] for name, _ in contestants}
    for _ in range(rounds):
        for name, command in contestants:
            seconds, rss = one_start(command, env)
            times[name].append(seconds)
            memory[name].append(rss)
    for name, _ in contestants:
        print(f"{name}: first map {statistics.median(times[name]) * 1000:.0f} ms (median of {rounds}: "
              + " ".join(f"{t * 1000:.0f}" for t in times[name]) + f"), idle VmRSS {statistics.median(memory[name]):.0f} MB")
    for name in ("bare", "bare --raster"):
        print(f"corvana/{name} first map: {statistics.median(times['corvana']) / statistics.median(times[name]):.2f}")
