// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// A rectangle of a window, in the window's own pixels.
struct WindowArea {
    int x, y, width, height;
};

// Gives this X window an input shape (X Shape extension) of `clickable`
// alone: presses, releases and motion anywhere else over it reach whatever
// window lies beneath, as if it were not there. Set on the client window
// only: a window manager that copies it onto its frame makes the frame's
// buttons pass clicks too. Does nothing without a display or the extension.
void letPointerThroughExcept(unsigned long window, WindowArea clickable);

// Marks a window that is not mapped yet as a utility window, which window
// managers neither list in the task bar nor give the focus on its own, and
// asks them from the start to keep it above the others.
void markAsUtility(unsigned long window);

// Asks the window manager (through the Motif hints most of them read) to
// draw no frame around a window that is not mapped yet: no title bar whose
// buttons could take the pointer's clicks.
void showWithoutFrame(unsigned long window);

}  // namespace platform
