# SPDX-FileCopyrightText: 2026 The Corvana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The two spoken cues of the mode switch. They are short so that one has
# finished before the user can switch again.

# Usage: cue WORD WORKDIR
cue() {
  local word=$1 work=$2
  espeak-ng -v en-us -s 150 -w "$work/$word-raw.wav" "$word"
  # Trim the synthesiser's leading and trailing quiet, keep a short tail so the
  # word does not end abruptly, and bring the peak to -1 dBFS.
  sox -R "$work/$word-raw.wav" -c 1 -r 22050 "$work/$word.wav" \
    silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse pad 0.01 0.06 gain -n -1
  lame --quiet --cbr -b 64 -m m "$work/$word.wav" "data/sound/$word.mp3"
}

make_sounds() {
  cue drawing "$1"
  cue dragging "$1"
}
