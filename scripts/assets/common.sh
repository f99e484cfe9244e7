# SPDX-FileCopyrightText: 2026 The Corvana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared by the asset makers: tool checks, the font path, the theme colours
# and a PNG writer whose output does not change from one run to the next.

FONT=data/src/RobotoMono-Light.ttf

# Colours of the two themes, as the main window paints its panels.
DARK_SIDEBAR='#111111'
DARK_PANEL='#232323'
DARK_TEXT='#adadad'
LIGHT_SIDEBAR='#ffffff'
LIGHT_PANEL='#f3f3ff'
LIGHT_TEXT='#665ab5'
# The blue of the tracked light, used wherever a picture shows it.
GLOW='#3d8bff'

die() {
  echo "make-assets: $*" >&2
  exit 1
}

# Each entry is "command:Debian package".
need_tools=(
  convert:imagemagick identify:imagemagick espeak-ng:espeak-ng lame:lame
  sox:sox npm:npm tar:tar sha256sum:coreutils
)

check_tools() {
  local entry tool package missing=()
  for entry in "${need_tools[@]}"; do
    tool=${entry%%:*} package=${entry#*:}
    if ! command -v "$tool" >/dev/null; then
      echo "make-assets: '$tool' not found; it comes with the Debian package $package" >&2
      [[ " ${missing[*]} " == *" $package "* ]] || missing+=("$package")
    fi
  done
  # A stand-in named convert may shadow the real one; only ImageMagick draws text.
  if command -v convert >/dev/null && ! convert -version 2>/dev/null | grep -q ImageMagick; then
    echo "make-assets: 'convert' is not ImageMagick's; it comes with the Debian package imagemagick" >&2
    missing+=(imagemagick)
  fi
  if ((${#missing[@]})); then
    echo "make-assets: install them with: apt-get install ${missing[*]}" >&2
    exit 1
  fi
}

# Writes a PNG without the time stamps ImageMagick would add, so reruns give
# byte-identical files. Usage: png_out CONVERT-ARGS... OUTPUT.png
png_out() {
  local out=${*: -1}
  convert "${@:1:$#-1}" -strip -define png:exclude-chunks=date,time "png32:$out"
}
