#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Corvana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# CPU use of the whole program while it tracks a clean 30 fps 640 x 480 MJPG
# recording: the program starts tracking at launch on an Xvfb display of its
# own and replays an AVI file of 60 drawn frames round and round
# (bench/mjpeg_avi.py) at the file's own 30 fps; its user + system time is
# read from /proc/<pid>/stat over SECONDS seconds after a warm-up.
# SOURCE=stream serves the same frames live instead, as an MJPG stream from a
# local HTTP server (bench/mjpeg_server.py) that sends them on a clock.
# The figure counts only when the program really tracks: the X pointer must
# follow the light while it is measured, or the script fails.
# PERF=1 also records where the time goes (perf record over the same span).
# usage: [SOURCE=recording|stream] bench/live_cpu.sh [build folder] [seconds]
set -eu
source=${SOURCE:-recording}
case $source in recording|stream) ;; *) echo "live_cpu.sh: SOURCE is recording or stream" >&2; exit 2 ;; esac
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$source_dir/build}" && pwd)
seconds=${2:-30}
port=${PORT:-18090}
work=$(mktemp -d)
server_pid="" xvfb_pid="" pid="" perf_pid=""
cleanup() {
    for p in $pid $server_pid $xvfb_pid; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "live_cpu.sh: $*" >&2; [ -f "$work/program.log" ] && sed 's/^/  program: /' "$work/program.log" >&2; exit 1; }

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
if [ "$source" = stream ]; then
    python3 "$source_dir/bench/mjpeg_server.py" "$port" "$work/frames" 30 &
    server_pid=$!
    camera="http://127.0.0.1:$port/stream.mjpg"
    described="live 30 fps 640x480 MJPG over HTTP"
else
    # The run ends with the recording: it lasts the warm-up's longest wait
    # and the measured span.
    camera="$work/recording.avi"
    python3 "$source_dir/bench/mjpeg_avi.py" "$work/frames" "$camera" $(((seconds + 70) * 30)) 30
    described="a 30 fps 640x480 MJPG recording"
fi

# The user's folder, named with --config-dir: a profile for that display and
# tracking at start.
mkdir -p "$work/config"
printf 'theme: dark\nwsize: 1920\nhsize: 1080\nstartup: True\nminimizeToTray: False' > "$work/config/settings.txt"
printf 'points: [[40, 30], [600, 30], [40, 450], [600, 450]]\nmaskparams: [array([100,  50,  20]), array([130, 255, 255])]' \
    > "$work/config/profile.txt"

display=90
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp > /dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
python3 "$source_dir/bench/x_pointer.py" 20 0.25 > /dev/null 2>&1 || true
HOME="$work" CORVANA_CAMERA="$camera" \
    "$build/corvana" --config-dir "$work/config" > "$work/program.log" 2>&1 &
pid=$!
# Measured from a few seconds after the pointer first moves: the run's
# set-up and first-frame check are behind it by then.
waited=0
while [ "$(python3 "$source_dir/bench/x_pointer.py" 2 0.5 | sort -u | wc -l)" -lt 2 ]; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended during its start"
    waited=$((waited + 1))
    [ $waited -lt 60 ] || fail "the pointer never moved: the program is not tracking"
done
sleep 3

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
before=$(ticks)
if [ "${PERF:-0}" = 1 ]; then
    perf record -q -g -o "$work/perf.data" -p "$pid" -- sleep "$seconds" > /dev/null 2>&1 &
    perf_pid=$!
fi
python3 "$source_dir/bench/x_pointer.py" "$((seconds * 2))" 0.5 > "$work/pointer"
after=$(ticks)
kill -0 "$pid" 2>/dev/null || fail "the program ended while it was measured"
[ -n "$perf_pid" ] && wait "$perf_pid"

# The light goes round the display every 2 s, so a pointer that follows it
# has moved between nearly every two readings 0.5 s apart, and has been all
# over the screen: more than a third of its width and height.
moves=$(awk 'NR > 1 && ($1 != x || $2 != y) { n++ } { x = $1; y = $2 } END { print n + 0 }' "$work/pointer")
spread=$(awk 'NR == 1 { lx = hx = $1; ly = hy = $2 } { if ($1 < lx) lx = $1; if ($1 > hx) hx = $1; if ($2 < ly) ly = $2; if ($2 > hy) hy = $2 }
    END { print (hx - lx > 640 && hy - ly > 360) ? "yes" : "no" }' "$work/pointer")
[ "$moves" -ge "$seconds" ] && [ "$spread" = yes ] ||
    fail "the program is not tracking: the pointer moved $moves times in $((seconds * 2 - 1)) readings (all over the screen: $spread)"

# The first frame is searched both ways; a program that found them differing
# measured the plain sequence instead.
! grep -q "plain OpenCV sequence" "$work/program.log" || fail "the fast search was not used"

hz=$(getconf CLK_TCK)
awk "BEGIN { printf \"tracking $described: %.1f %% of one core over %d s (pointer moved %d times)\n\", 100 * ($after - $before) / $hz / $seconds, $seconds, $moves }"
if [ "${PERF:-0}" = 1 ]; then
    perf report -i "$work/perf.data" --no-children --sort dso,symbol --stdio 2>/dev/null | grep -v '^#' | grep '%' | head -40
fi
grep -i "corvana:" "$work/program.log" || true
