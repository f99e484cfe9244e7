// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

namespace platform {

// Runs `open`, which makes a window and asks for it to be shown in one step
// and returns its X window (0 when there is none), and prepares that window
// before any window manager takes it in: a utility window, which window
// managers neither list in the task bar nor give the focus on its own, kept
// above the others, given no focus when shown, with no frame (no title bar
// whose buttons could take the pointer's clicks), its top-left corner at
// (x, y). Without an X display it only runs `open`.
void openAsQuietUtility(const std::function<unsigned long()>& open, int x, int y);

}  // namespace platform
