// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pass_through.h"

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

namespace platform {

// Opens a short-lived display connection of its own, replaces the window's input shape with the
// one rectangle and waits for the server to process it before closing.
void letPointerThroughExcept(unsigned long window, WindowArea clickable) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    int eventBase = 0, errorBase = 0;
    if (XShapeQueryExtension(display, &eventBase, &errorBase)) {
        // X rectangles have 16-bit fields, so larger values wrap: a width of 70000 would arrive as
        // 4464.
        XRectangle kept{static_cast<short>(clickable.x), static_cast<short>(clickable.y),
                        static_cast<unsigned short>(clickable.width), static_cast<unsigned short>(clickable.height)};
        XShapeCombineRectangles(display, window, ShapeInput, 0, 0, &kept, 1, ShapeSet, Unsorted);
        XSync(display, False);
    }
    XCloseDisplay(display);
}

}  // namespace platform
