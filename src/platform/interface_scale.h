// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSize>

namespace platform {

// The factor by which the whole interface shrinks so that a window needing
// `needed` (with its frame) fits in `available`: 1 where it fits, else the
// smaller of the two ratios, rounded down to hundredths so that the scaled
// screen holds the window whole.
double fittingScale(QSize available, QSize needed);

// On a screen too small for a window needing `needed`, asks the toolkit to
// scale everything (geometry, fonts, pictures) by fittingScale, through
// QT_SCALE_FACTOR, which it reads only when the QApplication is made: call
// before. The screen is the X work area (the screen less the desktop's
// panels). A scale the user set (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS)
// is left alone; so is everything without an X display.
void scaleInterfaceToScreen(QSize needed);

}  // namespace platform
