# shellcheck shell=bash
# The window and tray icon: a screen with the blue light on it. One drawing at
# 256 pixels gives every size of the ICO file; the X bitmap is drawn on its own
# at 64 pixels, since a scaled colour picture makes a poor one-bit image.

ICON_TILE='#2f6fd8'
ICON_SCREEN='#183a86'

make_icons() {
  local work=$1
  # Drawn on a grid of 16-pixel cells, so that a box filter shrinks it to 32
  # and 16 pixels with sharp edges: each cell becomes one or two whole pixels.
  glow_args 256 256 160 112 16
  png_out -size 256x256 xc:none \
    -fill "$ICON_TILE" -draw 'roundrectangle 0,0 255,255 48,48' \
    -fill "$ICON_SCREEN" -stroke white -strokewidth 16 -draw 'roundrectangle 39.5,55.5 215.5,167.5 10,10' \
    -stroke none -fill white -draw 'rectangle 112,176 143,191' -draw 'rectangle 80,192 175,207' \
    "${glow_args[@]}" "$work/icon256.png"
  convert "$work/icon256.png" -filter box \
    \( -clone 0 -resize 48x48 \) \( -clone 0 -resize 32x32 \) \( -clone 0 -resize 16x16 \) \
    -strip data/images/winIcon.ico

  # Set bits are the mark: screen outline, stand, and the light with one ring
  # standing for its glow.
  convert -size 64x64 xc:white -fill none -stroke black -strokewidth 4 \
    -draw 'roundrectangle 6,10 57,44 4,4' \
    -draw 'line 32,46 32,52 line 20,54 44,54' \
    -strokewidth 2 -draw 'circle 38,27 45,27' \
    -stroke none -fill black -draw 'circle 38,27 41,27' \
    -threshold 50% -strip data/images/linuxIcon.xbm
}
