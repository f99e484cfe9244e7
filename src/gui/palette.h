#pragma once
#include <string>

#include <QFont>
#include <QString>

namespace gui {

// Colours by role: p sidebar and bottom-left, s main panel and pages,
// t text of buttons and pages, c credit and version.
struct Palette {
    QString p, s, t, c;
};

// The light palette only for exactly "light"; anything else is dark.
Palette paletteFor(const std::string& theme);

extern const char* const fontPath;
extern const char* const fontFamily;

// Registers the private font for this process; false when the file is missing
// or unreadable (the toolkit's substitute then serves).
bool registerFont();

QFont uiFont(int pointSize, bool bold = false);

}  // namespace gui
