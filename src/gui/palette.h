// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include <QFont>
#include <QString>

#include "store/settings.h"

namespace gui {

// Colours by role: p sidebar and bottom-left, s main panel and pages,
// t text of buttons and pages, c credit and version.
struct Palette {
    QString p, s, t, c;
};

Palette paletteFor(store::Theme theme);

extern const char* const fontFamily;

// Registers the private font for this process; false when the file is missing
// or unreadable (the toolkit's substitute then serves).
bool registerFont();

// The program's font at a designed point size, drawn at the window's scale;
// bold where the scale makes it too small to be read in its light weight.
QFont uiFont(int pointSize, bool bold = false);

}  // namespace gui
