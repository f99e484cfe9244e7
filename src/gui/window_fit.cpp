// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/window_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "gui/scale.h"

namespace gui {

// Works out how far the window must shrink for the primary screen and hands that to setScale, with
// 1.0 when there is no screen.
double fittedScale(QSize available) {
    if (available.width() >= designedSize.width() && available.height() >= designedSize.height() + titleBarAllowance)
        return 1.0;
    const QSize room = available - decorationAllowance;
    // The tighter side decides: 1280 x 720 leaves 1264 x 672, so 0.9875 and 0.933 give 0.933.
    return std::min({1.0, double(room.width()) / designedSize.width(), double(room.height()) / designedSize.height()});
}

void scaleToPrimaryScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    setScale(screen ? fittedScale(screen->availableGeometry().size()) : 1.0);
}

}  // namespace gui
