# SPDX-FileCopyrightText: 2026 The Corvana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The home picture: what a new user sees first, so it teaches the three steps
# of using the program at a glance. Drawn on 880x700, then set to 876x707,
# the main panel's size beside the sidebar and above the bottom strip.

# Steps as "title|first line|second line"; lines stay within 52 characters so
# that they fit their card at the description size.
home_steps=(
  ">> CALIBRATION|Click the four corners of your screen in the|camera picture, then choose the light's colour."
  ">> START|Move the light over the screen: the mouse follows|it and holds the left button down (drag mode)."
  "HOLD STILL, OR COME IN FROM AN EDGE|Rest the light to switch drag and draw mode. Edges|can hover or click: choose which under >> SETTINGS."
)

# Sets home_args to the drawing of one theme.
# Usage: home_theme BG CARD EDGE TEXT HEAD BADGE BADGETEXT
home_theme() {
  local bg=$1 card=$2 edge=$3 text=$4 head=$5 badge=$6 badgetext=$7
  local i top title line1 line2 cy
  home_args=(-size 880x700 "xc:$bg" -font "$FONT")

  # Header: what the program is, with a small screen that shows the idea.
  home_args+=(
    -fill "$badge" -stroke "$badge" -strokewidth 0.4 -pointsize 16 -kerning 4 -annotate +60+72 'GETTING STARTED'
    -fill "$head" -stroke "$head" -strokewidth 0.8 -pointsize 38 -kerning 0 -annotate +58+122 'Your light is the mouse'
    -stroke none -fill "$text" -pointsize 19 -annotate +60+158 'A webcam watches the screen and the pointer follows.'
    -fill none -stroke "$head" -strokewidth 3 -draw 'roundrectangle 680,46 822,134 8,8'
    -draw 'line 751,136 751,150' -draw 'line 726,152 776,152' -stroke none
  )
  glow_args 880 700 738 88 7
  home_args+=("${glow_args[@]}")
  home_args+=(-fill "$head" -draw 'polygon 752,98 752,120 757,115 762,125 766,123 761,113 768,113')

  for i in 0 1 2; do
    IFS='|' read -r title line1 line2 <<<"${home_steps[$i]}"
    top=$((196 + i * 140))
    cy=$((top + 64))
    home_args+=(
      -fill "$card" -stroke "$edge" -strokewidth 1.5 -draw "roundrectangle 60,$top 820,$((top + 128)) 14,14"
      -stroke none -fill "$badge" -draw "circle 122,$cy 122,$((cy - 31))"
      -fill "$badgetext" -stroke "$badgetext" -strokewidth 0.8 -pointsize 32
      -gravity NorthWest -annotate "+$((122 - 10))+$((cy - 22))" "$((i + 1))"
      -fill "$head" -stroke "$head" -pointsize 26 -annotate "+180+$((top + 18))" "$title"
      -stroke none -fill "$text" -pointsize 19
      -annotate "+180+$((top + 58))" "$line1" -annotate "+180+$((top + 86))" "$line2"
      -gravity None
    )
  done

  # Footer: how to stop, with ESC drawn as a key so that it reads as one.
  # The home page gives the same words to screen readers; change both.
  home_args+=(
    -fill none -stroke "$text" -strokewidth 1.5 -draw 'roundrectangle 60,620 106,646 6,6'
    -stroke none -fill "$text" -pointsize 15 -annotate +69+639 'ESC'
    -annotate +118+639 'stops tracking from any window on X11; so does the tray'"'"'s'
    -annotate +60+664 '"Stop tracking". On Wayland: ESC while a Corvana window has the'
    -annotate +60+688 'focus, the tray'"'"'s "Stop tracking", or the desktop'"'"'s sharing indicator.'
    -gravity center -background "$bg" -extent 876x707 -gravity None
  )
}

make_home() {
  home_theme "$DARK_PANEL" '#2b2b2b' '#3a3a3a' "$DARK_TEXT" '#d2d2d2' "$GLOW" '#ffffff'
  png_out "${home_args[@]}" data/images/maindark.png
  home_theme "$LIGHT_PANEL" '#ffffff' '#dedaf3' "$LIGHT_TEXT" "$LIGHT_TEXT" "$LIGHT_TEXT" '#ffffff'
  png_out "${home_args[@]}" data/images/mainlight.png
}
