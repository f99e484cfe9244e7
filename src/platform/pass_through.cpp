// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pass_through.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

namespace platform {

void letPointerThroughExcept(unsigned long window, WindowArea clickable) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    int eventBase = 0, errorBase = 0;
    if (XShapeQueryExtension(display, &eventBase, &errorBase)) {
        XRectangle kept{static_cast<short>(clickable.x), static_cast<short>(clickable.y),
                        static_cast<unsigned short>(clickable.width), static_cast<unsigned short>(clickable.height)};
        XShapeCombineRectangles(display, window, ShapeInput, 0, 0, &kept, 1, ShapeSet, Unsorted);
        XSync(display, False);
    }
    XCloseDisplay(display);
}

void markAsUtility(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    const Atom utility = XInternAtom(display, "_NET_WM_WINDOW_TYPE_UTILITY", False);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&utility), 1);
    // Before the first map the state is a property the window manager reads;
    // the toolkit adds its own states to it rather than replacing it.
    const Atom above = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32,
                    PropModeAppend, reinterpret_cast<const unsigned char*>(&above), 1);
    // A user time of 0 tells the window manager not to give the focus on map.
    const long never = 0;
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_USER_TIME", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&never), 1);
    XSync(display, False);
    XCloseDisplay(display);
}

void showWithoutFrame(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    // flags, functions, decorations, input mode, status: only the
    // decorations are given, and there are none.
    constexpr long decorationsGiven = 1L << 1;
    const long hints[5] = {decorationsGiven, 0, 0, 0, 0};
    const Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(display, window, motif, motif, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(hints),
                    5);
    XSync(display, False);
    XCloseDisplay(display);
}

}  // namespace platform
