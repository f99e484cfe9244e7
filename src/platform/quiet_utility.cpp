// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/quiet_utility.h"

#include <QX11Info>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform {
namespace {

void setAtoms(Display* display, Window window, const char* property, const char* value, int mode) {
    const Atom atom = XInternAtom(display, value, False);
    XChangeProperty(display, window, XInternAtom(display, property, False), XA_ATOM, 32, mode,
                    reinterpret_cast<const unsigned char*>(&atom), 1);
}

// A user time of 0 tells the window manager not to give the focus on map.
// The toolkit may keep the time on a window of its own that it names.
void neverFocusOnMap(Display* display, Window window) {
    const Atom userTime = XInternAtom(display, "_NET_WM_USER_TIME", False);
    const long never = 0;
    XChangeProperty(display, window, userTime, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&never), 1);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_USER_TIME_WINDOW", False), 0, 1, False,
                           XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data) {
        if (type == XA_WINDOW && count == 1)
            XChangeProperty(display, *reinterpret_cast<Window*>(data), userTime, XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&never), 1);
        XFree(data);
    }
}

void showWithoutFrame(Display* display, Window window) {
    // flags, functions, decorations, input mode, status: only the
    // decorations are given, and there are none.
    constexpr long decorationsGiven = 1L << 1;
    const long hints[5] = {decorationsGiven, 0, 0, 0, 0};
    const Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(display, window, motif, motif, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(hints),
                    5);
}

// The window manager redirects every move of a window it may manage and
// would place it only after it took it in; for a moment the window is its
// own, moved as it is, and the window manager is told it was placed on
// purpose.
void placeAt(Display* display, Window window, int x, int y) {
    XSetWindowAttributes own{};
    own.override_redirect = True;
    XChangeWindowAttributes(display, window, CWOverrideRedirect, &own);
    XMoveWindow(display, window, x, y);
    own.override_redirect = False;
    XChangeWindowAttributes(display, window, CWOverrideRedirect, &own);
    XSizeHints* hints = XAllocSizeHints();
    if (!hints) return;
    long supplied = 0;
    XGetWMNormalHints(display, window, hints, &supplied);
    hints->flags |= USPosition | PPosition;
    hints->x = x;
    hints->y = y;
    XSetWMNormalHints(display, window, hints);
    XFree(hints);
}

}  // namespace

// A toolkit that makes a window and shows it in one step leaves no moment
// to prepare it in between. While the server listens to this program alone,
// the window manager holds the request to show the window but cannot read
// the window yet: what is set before the server listens to all again is
// what it finds. That must go through the toolkit's own connection: a
// second one would wait for the first, which waits for the server.
void openAsQuietUtility(const std::function<unsigned long()>& open, int x, int y) {
    Display* display = QX11Info::isPlatformX11() ? QX11Info::display() : nullptr;
    if (!display) {
        open();
        return;
    }
    XGrabServer(display);
    XSync(display, False);
    if (const Window window = open()) {
        setAtoms(display, window, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_UTILITY", PropModeReplace);
        // The toolkit's own states are kept.
        setAtoms(display, window, "_NET_WM_STATE", "_NET_WM_STATE_ABOVE", PropModeAppend);
        neverFocusOnMap(display, window);
        showWithoutFrame(display, window);
        placeAt(display, window, x, y);
    }
    XUngrabServer(display);
    XFlush(display);
}

}  // namespace platform
