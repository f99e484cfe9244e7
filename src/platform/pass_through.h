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

}  // namespace platform
