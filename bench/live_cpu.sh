#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Corvana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# CPU use of a whole tracking run fed a live 30 fps 640 x 480 MJPG stream:
# the program starts tracking at launch under Xvfb, reads the stream from a
# local HTTP server (bench/mjpeg_server.py), and its user + system time is
# read from /proc/<pid>/stat over SECONDS seconds after a warm-up.
# usage: bench/live_cpu.sh [build folder] [seconds]
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$source_dir/build}" && pwd)
seconds=${2:-30}
port=${PORT:-18090}
work=$(mktemp -d)
trap 'kill $server_pid 2>/dev/null || true; rm -rf "$work"' EXIT

# A dim display filling most of the picture, a blue light circling on it.
mkdir -p "$work/frames"
i=0
while [ $i -lt 60 ]; do
    x=$(awk "BEGIN { printf \"%d\", 320 + 200 * cos($i * 6.2832 / 60) }")
    y=$(awk "BEGIN { printf \"%d\", 240 + 150 * sin($i * 6.2832 / 60) }")
    convert -size 640x480 xc:'#141414' -fill '#262626' -draw 'rectangle 40,30 600,450' \
        -fill '#0050ff' -draw "circle $x,$y $((x + 8)),$y" -fill '#78aaff' -draw "circle $x,$y $((x + 3)),$y" \
        -quality 85 "$work/frames/$(printf %03d $i).jpg"
    i=$((i + 1))
done
python3 "$source_dir/bench/mjpeg_server.py" "$port" "$work/frames" 30 &
server_pid=$!

# The program's data folder with a profile for that display and tracking at start.
mkdir -p "$work/run/data/src"
ln -s "$source_dir/data/images" "$source_dir/data/sound" "$work/run/data/"
cp "$source_dir/data/src/RobotoMono-Light.ttf" "$work/run/data/src/"
printf 'theme: dark\nwsize: 1920\nhsize: 1080\nstartup: True\nminimizeToTray: False' > "$work/run/data/src/settings.txt"
printf 'points: [[40, 30], [600, 30], [40, 450], [600, 450]]\nmaskparams: [array([100,  50,  20]), array([130, 255, 255])]' \
    > "$work/run/data/src/profile.txt"

cd "$work/run"
CORVANA_CAMERA="http://127.0.0.1:$port/stream.mjpg" \
    xvfb-run -a -s "-screen 0 1920x1080x24" "$build/corvana" > "$work/program.log" 2>&1 &
runner=$!
pid=""
while [ -z "$pid" ]; do sleep 0.2; pid=$(pgrep -n -P $runner -x corvana || true); done
sleep 5
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
hz=$(getconf CLK_TCK)
awk "BEGIN { printf \"tracking, live 30 fps 640x480 MJPG over HTTP: %.1f %% of one core over %d s\n\", 100 * ($after - $before) / $hz / $seconds, $seconds }"
kill "$pid"
wait $runner 2>/dev/null || true
grep -i "corvana:" "$work/program.log" || true
