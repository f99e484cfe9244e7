// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/palette.h"

#include <QFontDatabase>

#include "gui/scale.h"
#include "platform/assets.h"
#include "platform/paths.h"

namespace gui {

const char* const fontFamily = "Roboto Mono Light";

Palette paletteFor(store::Theme theme) {
    if (theme == store::Theme::light) return {"#ffffff", "#f3f3ff", "#665ab5", "#766b78"};
    return {"#111111", "#232323", "#adadad", "#808080"};
}

bool registerFont() {
    const std::string path = platform::assetPath(platform::assets::font);
    return QFontDatabase::addApplicationFont(QString::fromStdString(path)) >= 0;
}

QFont uiFont(int pointSize, bool bold) {
    QFont font(fontFamily);
    font.setPointSizeF(pt(pointSize));
    font.setBold(bold);
    return font;
}

}  // namespace gui
