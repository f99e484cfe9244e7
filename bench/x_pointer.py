#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Corvana developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the X server's pointer is, read SAMPLES times INTERVAL seconds apart
on $DISPLAY through libX11's XQueryPointer: one "x y" line a reading.

usage: x_pointer.py [SAMPLES] [INTERVAL]
"""
import ctypes
import sys
import time

samples = int(sys.argv[1]) if len(sys.argv) > 1 else 1
interval = float(sys.argv[2]) if len(sys.argv) > 2 else 1.0

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("x_pointer.py: cannot open the display")
root = x11.XDefaultRootWindow(display)
for i in range(samples):
    if i:
        time.sleep(interval)
    child, rootw = ctypes.c_ulong(), ctypes.c_ulong()
    rx, ry, wx, wy = ctypes.c_int(), ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
    mask = ctypes.c_uint()
    x11.XQueryPointer(display, root, ctypes.byref(rootw), ctypes.byref(child), ctypes.byref(rx), ctypes.byref(ry),
                      ctypes.byref(wx), ctypes.byref(wy), ctypes.byref(mask))
    print(rx.value, ry.value, flush=True)
