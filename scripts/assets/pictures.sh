# SPDX-FileCopyrightText: 2026 The Corvana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The sidebar logo, the link card of the more-info page and the two
# buttons of the settings page.

# Sets glow_args to convert arguments that lay the blue light, with its halo,
# over the current WxH image, centred at X,Y with radius R.
# Usage: glow_args W H X Y R
glow_args() {
  local w=$1 h=$2 x=$3 y=$4 r=$5
  glow_args=(
    \( -size "${w}x${h}" xc:none -fill "$GLOW" -stroke none -draw "circle $x,$y $((x + r * 2)),$y" -blur "0x$r" \) -composite
    -stroke none -fill "$GLOW" -draw "circle $x,$y $((x + r)),$y"
    -fill '#e6f0ff' -draw "circle $x,$y $((x + r / 2)),$y"
  )
}

# Wordmark with a light in front of it, on the sidebar colour so that the
# button shows no edge. Usage: logo BACKGROUND TEXT OUTPUT
logo() {
  local bg=$1 fg=$2 out=$3
  glow_args 360 72 44 36 8
  png_out -size 360x72 "xc:$bg" "${glow_args[@]}" \
    -font "$FONT" -pointsize 46 -kerning 9 -fill "$fg" -stroke "$fg" -strokewidth 0.8 \
    -gravity West -annotate +76+1 'CORVANA' "$out"
}

make_logos() {
  logo "$DARK_SIDEBAR" "$DARK_TEXT" data/images/spandark.png
  logo "$LIGHT_SIDEBAR" "$LIGHT_TEXT" data/images/spanlight.png
}

# Filled cards and buttons carry their own colour, since the same files sit on
# the dark and the light panel.
PROJECT_FILL='#2f6fd8'
SAVE_FILL='#665ab5'
DEFAULT_FILL='#5d6675'
ON_FILL='#ffffff'

# A rounded card of SIZE in FILL, as the start of a convert command.
card_args() {
  local w=$1 h=$2 fill=$3 radius=$4
  card_args=(-size "${w}x${h}" xc:none -fill "$fill" -draw "roundrectangle 0,0 $((w - 1)),$((h - 1)) $radius,$radius")
}

# The pictures' words in each language the program is translated into
# (translations/), as "language|save|default|project page"; a picture
# images/NAME_<language>.png stands in for images/NAME.png in that language.
picture_words=(
  "de|SPEICHERN|STANDARD|PROJEKTSEITE"
  "fr|ENREGISTRER|DÉFAUT|PAGE DU PROJET"
  "es|GUARDAR|POR DEFECTO|PÁGINA DEL PROYECTO"
)

# Usage: project_card WORDS OUTPUT
project_card() {
  # Longer words close up to stay on the card.
  local kerning=3
  ((${#1} <= 14)) || kerning=1
  card_args 256 256 "$PROJECT_FILL" 28
  glow_args 256 256 146 86 8
  png_out "${card_args[@]}" \
    -fill '#183a86' -stroke "$ON_FILL" -strokewidth 5 -draw 'roundrectangle 70,44 186,124 8,8' \
    -draw 'line 128,127 128,142' -draw 'line 104,145 152,145' -stroke none \
    "${glow_args[@]}" \
    -font "$FONT" -fill "$ON_FILL" -stroke "$ON_FILL" -strokewidth 0.8 -pointsize 30 -kerning 5 \
    -gravity North -annotate +0+166 'CORVANA' \
    -fill '#e3ecff' -stroke '#e3ecff' -strokewidth 0.4 -pointsize 16 -kerning "$kerning" -annotate +0+210 "$1" \
    "$2"
}

make_cards() {
  local entry language save default project
  project_card 'PROJECT PAGE' data/images/corvana.png
  for entry in "${picture_words[@]}"; do
    IFS='|' read -r language save default project <<<"$entry"
    project_card "$project" "data/images/corvana_$language.png"
  done
}

# Words longer than the English ones are set smaller to stay on the button.
# Usage: button FILL WORD OUTPUT
button() {
  local size=19 kerning=3
  if ((${#2} > 9)); then
    size=14 kerning=1
  elif ((${#2} > 7)); then
    size=16 kerning=1.5
  fi
  card_args 125 50 "$1" 10
  png_out "${card_args[@]}" -font "$FONT" -fill "$ON_FILL" -stroke "$ON_FILL" -strokewidth 0.7 \
    -pointsize "$size" -kerning "$kerning" -gravity Center -annotate +0+0 "$2" "$3"
}

make_buttons() {
  local entry language save default project
  button "$SAVE_FILL" SAVE data/images/save.png
  button "$DEFAULT_FILL" DEFAULT data/images/default.png
  for entry in "${picture_words[@]}"; do
    IFS='|' read -r language save default project <<<"$entry"
    button "$SAVE_FILL" "$save" "data/images/save_$language.png"
    button "$DEFAULT_FILL" "$default" "data/images/default_$language.png"
  done
}
