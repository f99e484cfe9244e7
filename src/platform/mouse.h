// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

namespace platform {

// The buttons a touch can click, numbered as X numbers them.
enum class Button { left = 1, middle = 2, right = 3 };

// The system mouse, in real screen coordinates. Every call has taken effect
// on the display when it returns.
class Mouse {
public:
    virtual ~Mouse() = default;
    virtual void move(double x, double y) = 0;
    virtual void press() = 0;
    virtual void release() = 0;
    // To the first point, left button down, to the second point, button up.
    virtual void drag(double fromX, double fromY, double toX, double toY) = 0;
    // One press and release of the button where the pointer is; a left
    // button held down is let go first.
    virtual void click(Button button) = 0;
};

// The real XTest mouse. Every one handed out drives the same device, which is
// made at the first call on any of them: it opens the display (throwing
// base::Failure when there is none) and starts the button guardian, so a
// process has at most one.
std::shared_ptr<Mouse> xtestMouse();

// Lets the left button go if this process pressed it and has not released it:
// an XTest press outlives the program that made it.
void releaseLeftButtonIfHeld();

}  // namespace platform
