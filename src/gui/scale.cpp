// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/scale.h"

#include <QtGlobal>
#include <algorithm>

namespace gui {
namespace {

// One factor shared by all conversions below; lengths converted before setScale runs keep their
// old size.
double factor = 1.0;

}  // namespace

void setScale(double f) { factor = f; }

double scale() { return factor; }

int px(int designed) {
    const int scaled = qRound(designed * factor);
    // At factor 0.4, 1 rounds to 0 and is lifted to 1; 0 stays 0.
    return designed > 0 ? std::max(1, scaled) : scaled;
}

QSize px(QSize designed) { return QSize(px(designed.width()), px(designed.height())); }

double pt(double designed) { return designed * factor; }

}  // namespace gui
