# SPDX-FileCopyrightText: 2026 The Corvana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The home picture: what a new user sees first, so it teaches the three steps
# of using the program at a glance. Drawn on 880x700, then set to 876x707,
# the main panel's size beside the sidebar and above the bottom strip.

# The words in one language: sets home_badge, home_title, home_line, the
# steps home_steps as "title|first line|second line" and the footer's three
# lines home_foot. Lines stay within 52 characters, titles within 35 (the
# footer's within 76, then 83) so that they fit at their size. The home page gives the same words
# to screen readers (src/gui/home_page.cpp and translations/); change both.
# Usage: home_words LANGUAGE (en, or one of translations/)
home_words() {
  case $1 in
    en)
      home_badge='GETTING STARTED' home_title='Your light is the mouse'
      home_line='A webcam watches the screen and the pointer follows.'
      home_steps=(
        ">> CALIBRATION|Click the four corners of your screen in the|camera picture, then choose the light's colour."
        ">> START|Move the light over the screen: the mouse follows|it and holds the left button down (drag mode)."
        "HOLD STILL, OR COME IN FROM AN EDGE|Rest the light to switch drag and draw mode. Edges|can hover or click: choose which under >> SETTINGS."
      )
      home_foot=(
        "stops tracking from any window on X11; so does the tray's"
        '"Stop tracking". On Wayland: ESC while a Corvana window has the'
        "focus, the tray's \"Stop tracking\", or the desktop's sharing indicator."
      ) ;;
    de)
      home_badge='ERSTE SCHRITTE' home_title='Ihr Licht ist die Maus'
      home_line='Eine Webcam sieht den Bildschirm, der Zeiger folgt.'
      home_steps=(
        ">> KALIBRIERUNG|Klicken Sie im Kamerabild die vier Ecken Ihres|Bildschirms an, dann wählen Sie die Lichtfarbe."
        ">> START|Führen Sie das Licht über den Bildschirm: die Maus|folgt und hält die linke Taste gedrückt (Ziehen)."
        "STILLHALTEN ODER VOM RAND KOMMEN|Ruhendes Licht wechselt Ziehen und Zeichnen. Ränder|schweben oder klicken, wie unter >> EINSTELLUNGEN."
      )
      home_foot=(
        'beendet die Verfolgung aus jedem Fenster unter X11, ebenso'
        '„Verfolgung beenden“ im Systembereich. Unter Wayland: ESC, solange ein'
        'Corvana-Fenster den Fokus hat, „Verfolgung beenden“ oder die Freigabeanzeige.'
      ) ;;
    fr)
      home_badge='PREMIERS PAS' home_title='La lumière est la souris'
      home_line="Une webcam regarde l'écran et le pointeur suit."
      home_steps=(
        ">> ÉTALONNAGE|Cliquez sur les quatre coins de votre écran dans|l'image de la caméra, puis choisissez la couleur."
        ">> DÉMARRER|Déplacez la lumière sur l'écran : la souris la suit|et garde le bouton gauche enfoncé (mode glisser)."
        "IMMOBILE, OU VENUE D'UN BORD|Immobilisez la lumière pour changer de mode ; les|bords survolent ou cliquent : voir >> PARAMÈTRES."
      )
      home_foot=(
        "arrête le suivi depuis n'importe quelle fenêtre sous X11, tout comme"
        '« Arrêter le suivi » de la zone de notification. Sous Wayland : ESC quand'
        "une fenêtre Corvana a le focus, « Arrêter le suivi » ou l'indicateur de partage."
      ) ;;
    es)
      home_badge='PRIMEROS PASOS' home_title='Su luz es el ratón'
      home_line='Una webcam mira la pantalla y el puntero la sigue.'
      home_steps=(
        ">> CALIBRACIÓN|Haga clic en las cuatro esquinas de su pantalla en|la imagen de la cámara y elija el color de la luz."
        ">> INICIAR|Mueva la luz por la pantalla: el ratón la sigue y|mantiene pulsado el botón izquierdo (arrastrar)."
        "QUIETA, O ENTRANDO POR UN BORDE|Deje la luz quieta para cambiar de modo; los bordes|pueden pasar encima o hacer clic: ver >> AJUSTES."
      )
      home_foot=(
        'detiene el seguimiento desde cualquier ventana en X11; también'
        '"Detener el seguimiento" de la bandeja. En Wayland: ESC mientras una ventana'
        'de Corvana tiene el foco, "Detener el seguimiento" o el indicador de compartir.'
      ) ;;
  esac
}

# Sets home_args to the drawing of one theme.
# Usage: home_theme BG CARD EDGE TEXT HEAD BADGE BADGETEXT
home_theme() {
  local bg=$1 card=$2 edge=$3 text=$4 head=$5 badge=$6 badgetext=$7
  local i top title line1 line2 cy
  home_args=(-size 880x700 "xc:$bg" -font "$FONT")

  # Header: what the program is, with a small screen that shows the idea.
  home_args+=(
    -fill "$badge" -stroke "$badge" -strokewidth 0.4 -pointsize 16 -kerning 4 -annotate +60+72 "$home_badge"
    -fill "$head" -stroke "$head" -strokewidth 0.8 -pointsize 38 -kerning 0 -annotate +58+122 "$home_title"
    -stroke none -fill "$text" -pointsize 19 -annotate +60+158 "$home_line"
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
  home_args+=(
    -fill none -stroke "$text" -strokewidth 1.5 -draw 'roundrectangle 60,620 106,646 6,6'
    -stroke none -fill "$text" -pointsize 15 -annotate +69+639 'ESC'
    -annotate +118+639 "${home_foot[0]}"
    -annotate +60+664 "${home_foot[1]}"
    -annotate +60+688 "${home_foot[2]}"
    -gravity center -background "$bg" -extent 876x707 -gravity None
  )
}

make_home() {
  local language suffix
  for language in en de fr es; do
    home_words "$language"
    suffix=${language/#en/}
    suffix=${suffix:+_$suffix}
    home_theme "$DARK_PANEL" '#2b2b2b' '#3a3a3a' "$DARK_TEXT" '#d2d2d2' "$GLOW" '#ffffff'
    png_out "${home_args[@]}" "data/images/maindark$suffix.png"
    home_theme "$LIGHT_PANEL" '#ffffff' '#dedaf3' "$LIGHT_TEXT" "$LIGHT_TEXT" "$LIGHT_TEXT" '#ffffff'
    png_out "${home_args[@]}" "data/images/mainlight$suffix.png"
  done
}
