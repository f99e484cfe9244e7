#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Corvana developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A recorded camera stand-in: writes the JPEG files of a folder, in name order
and round and round, as the frames of an MJPG AVI file, unchanged. The
recording the program is given then holds the very pictures the live stream
stand-in (mjpeg_server.py) serves, with nothing but the standard library.

usage: mjpeg_avi.py FOLDER OUT.avi FRAMES [FPS]
"""
import pathlib
import struct
import sys

folder, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
count = int(sys.argv[3])
fps = int(sys.argv[4]) if len(sys.argv) > 4 else 30
jpegs = [p.read_bytes() for p in sorted(folder.glob("*.jpg"))]


def picture_size(jpeg):
    """Width and height from the first start-of-frame segment."""
    at = 2
    while at + 9 < len(jpeg):
        marker, length = jpeg[at + 1], struct.unpack(">H", jpeg[at + 2:at + 4])[0]
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            height, width = struct.unpack(">HH", jpeg[at + 5:at + 9])
            return width, height
        at += 2 + length
    sys.exit("mjpeg_avi.py: no picture size in the first JPEG")


def chunk(tag, data):
    return tag + struct.pack("<I", len(data)) + data + b"\0" * (len(data) & 1)


def riff_list(kind, tag, data):
    return chunk(kind, tag + data)


width, height = picture_size(jpegs[0])
frames = [jpegs[n % len(jpegs)] for n in range(count)]
largest = max(len(j) for j in jpegs)
main_header = struct.pack("<10I4I", 1000000 // fps, largest * fps, 0, 0x10, count, 0, 1, largest, width, height,
                          0, 0, 0, 0)
stream_header = b"vidsMJPG" + struct.pack("<IHHIIIIIIIIhhhh", 0, 0, 0, 0, 1, fps, 0, count, largest, 0xFFFFFFFF,
                                          0, 0, 0, width, height)
bitmap_info = struct.pack("<IiiHH4sIiiII", 40, width, height, 1, 24, b"MJPG", width * height * 3, 0, 0, 0, 0)
header = riff_list(b"LIST", b"hdrl", chunk(b"avih", main_header) +
                   riff_list(b"LIST", b"strl", chunk(b"strh", stream_header) + chunk(b"strf", bitmap_info)))

movie, index, offset = [], [], 4  # offsets count from the movie list's own tag
for jpeg in frames:
    movie.append(chunk(b"00dc", jpeg))
    index.append(b"00dc" + struct.pack("<III", 0x10, offset, len(jpeg)))
    offset += len(movie[-1])
body = header + riff_list(b"LIST", b"movi", b"".join(movie)) + chunk(b"idx1", b"".join(index))
out.write_bytes(chunk(b"RIFF", b"AVI " + body))
