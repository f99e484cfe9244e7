// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// Gives this X window an empty input shape (X Shape extension): presses,
// releases and motion over it reach whatever window lies beneath, as if it
// were not there. The window manager's frame around it keeps its buttons.
// Does nothing without a display or the extension.
void letPointerThrough(unsigned long window);

// Marks a window that is not mapped yet as a utility window, which window
// managers neither list in the task bar nor give the focus on its own, and
// asks them from the start to keep it above the others.
void markAsUtility(unsigned long window);

}  // namespace platform
