// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSize>

namespace gui {

// The main window's contents are laid out for this size.
constexpr QSize designedSize(1280, 720);

// Room a window manager takes for the title bar and borders.
constexpr QSize decorationAllowance(16, 48);

// The least room above the designed size in which the window is left at its
// designed size: a title bar of 20 to 40 pixels must fit too, or the bottom
// of the window (the sidebar's footer) falls off a screen exactly as tall as
// the design.
constexpr int titleBarAllowance = 40;

// How much the main window shrinks on a screen with this available area: 1
// wherever the designed size and a title bar fit, otherwise as much as lets the whole window
// with the window manager's decoration fit, keeping the designed proportions.
double fittedScale(QSize available);

// Sets gui::scale from the primary screen's available area; call before the
// main window is built.
void scaleToPrimaryScreen();

}  // namespace gui
