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
    if (theme == store::Theme::light) return {"#ffffff", "#f3f3ff", "#665ab5", "#625865"};
    return {"#111111", "#232323", "#adadad", "#999999"};
}

bool registerFont() {
    const std::string path = platform::assetPath(platform::assets::font);
    return QFontDatabase::addApplicationFont(QString::fromStdString(path)) >= 0;
}

namespace {

// Below this size the light weight's strokes are thinner than a pixel, and
// the smoothed letters never reach their colour: on a shrunk window the
// pages' texts fell under a contrast of 4.5:1 against the page.
const double smallestLightSize = 10.0;

}  // namespace

QFont uiFont(int pointSize, bool bold) {
    QFont font(fontFamily);
    font.setPointSizeF(pt(pointSize));
    font.setBold(bold || pt(pointSize) < smallestLightSize);
    return font;
}

}  // namespace gui
