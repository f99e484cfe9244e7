// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/window_fit.h"

namespace gui {

QSize fittedWindowSize(QSize available) {
    if (available.width() >= designedSize.width() && available.height() >= designedSize.height())
        return designedSize;
    return designedSize.boundedTo(available - decorationAllowance);
}

}  // namespace gui
