// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSize>

namespace gui {

// The main window's contents are laid out for this size.
constexpr QSize designedSize(1280, 720);

// Room a window manager takes for the title bar and borders.
constexpr QSize decorationAllowance(16, 48);

// The size of the main window on a screen with this available area: the
// designed size wherever it fits, otherwise as much of it as fits with the
// window manager's decoration, the rest reached by scrolling.
QSize fittedWindowSize(QSize available);

}  // namespace gui
