# SPDX-FileCopyrightText: 2026 The Corvana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The window and tray icon: a screen with the blue light on it, drawn at 256
# pixels. The desktop's menu icons come from the same drawing: PNGs of the
# hicolor sizes and an SVG that draws it again as vectors.

ICON_TILE='#2f6fd8'
ICON_SCREEN='#183a86'

make_icons() {
  local work=$1
  # Drawn on a grid of 16-pixel cells, so that a box filter shrinks it to 128
  # and 64 pixels with sharp edges.
  glow_args 256 256 160 112 16
  png_out -size 256x256 xc:none \
    -fill "$ICON_TILE" -draw 'roundrectangle 0,0 255,255 48,48' \
    -fill "$ICON_SCREEN" -stroke white -strokewidth 16 -draw 'roundrectangle 39.5,55.5 215.5,167.5 10,10' \
    -stroke none -fill white -draw 'rectangle 112,176 143,191' -draw 'rectangle 80,192 175,207' \
    "${glow_args[@]}" "$work/icon256.png"
  png_out "$work/icon256.png" data/images/icon.png
}

# The desktop's icons under packaging/icons; make_icons has drawn the 256-pixel
# picture in WORKDIR. Usage: make_desktop_icons WORKDIR
make_desktop_icons() {
  local work=$1 size
  mkdir -p packaging/icons
  for size in 48 64 128 256; do
    png_out "$work/icon256.png" -filter box -resize "${size}x${size}" "packaging/icons/$size.png"
  done
  # Coordinates and colours as in make_icons; the halo is glow_args' blurred
  # disc of twice the light's radius.
  cat >packaging/icons/scalable.svg <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <filter id="halo" x="-1" y="-1" width="3" height="3">
      <feGaussianBlur stdDeviation="16"/>
    </filter>
    <clipPath id="canvas">
      <rect width="256" height="256"/>
    </clipPath>
  </defs>
  <rect width="256" height="256" rx="48" fill="$ICON_TILE"/>
  <rect x="39.5" y="55.5" width="176" height="112" rx="10" fill="$ICON_SCREEN" stroke="#ffffff" stroke-width="16"/>
  <rect x="112" y="176" width="32" height="16" fill="#ffffff"/>
  <rect x="80" y="192" width="96" height="16" fill="#ffffff"/>
  <g clip-path="url(#canvas)">
    <circle cx="160" cy="112" r="32" fill="$GLOW" filter="url(#halo)"/>
  </g>
  <circle cx="160" cy="112" r="16" fill="$GLOW"/>
  <circle cx="160" cy="112" r="8" fill="#e6f0ff"/>
</svg>
SVG
}
