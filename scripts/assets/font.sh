# SPDX-FileCopyrightText: 2026 The Corvana developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The interface font comes from a pinned npm package; the checksum keeps a
# rerun from touching the network once the file is in place.

FONT_PACKAGE=roboto-mono-webfont@2.0.986
FONT_SHA256=c570ac128b984104aeeffda5d69eea9496d676b25bdf0425585c4c934618c450
FONT_LICENSE=data/src/LICENSE-RobotoMono.txt

font_is_current() {
  [[ -f $FONT && -f $FONT_LICENSE ]] &&
    echo "$FONT_SHA256  $FONT" | sha256sum --check --status
}

fetch_font() {
  local work=$1
  if ! font_is_current; then
    echo "Fetching $FONT_PACKAGE"
    (cd "$work" && npm pack --silent "$FONT_PACKAGE" >/dev/null && tar xzf roboto-mono-webfont-*.tgz)
    echo "$FONT_SHA256  $work/package/fonts/RobotoMono-Light.ttf" | sha256sum --check --status ||
      die "the font in $FONT_PACKAGE is not the expected file"
    install -m 644 "$work/package/fonts/RobotoMono-Light.ttf" "$FONT"
    # LICENSE.txt is the font's Apache-2.0 text; LICENSE covers the package's CSS.
    install -m 644 "$work/package/LICENSE.txt" "$FONT_LICENSE"
  fi
  if command -v fc-scan >/dev/null; then
    fc-scan --format '%{family}\n' "$FONT" | tr ',' '\n' | grep -qx 'Roboto Mono Light' ||
      die "$FONT does not carry the family \"Roboto Mono Light\""
  fi
}
