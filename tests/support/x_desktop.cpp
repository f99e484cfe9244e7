// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/x_desktop.h"

#include <stdexcept>

#include <QWidget>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

// Our own connection, so the events come from outside the toolkit.
Display* display() {
    // Tried once for the whole process; after a failure every call throws.
    static Display* d = XOpenDisplay(nullptr);
    if (!d) throw std::runtime_error("no X display");
    return d;
}

}  // namespace

PointerReading readPointer() {
    Display* d = display();
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, winX = 0, winY = 0;
    unsigned int mask = 0;
    XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rootX, &rootY, &winX, &winY, &mask);
    // The mask holds modifiers and buttons together, so the left button is picked out by its bit.
    return {{rootX, rootY}, (mask & Button1Mask) != 0};
}

void xClick(QPoint screen) {
    Display* d = display();
    XTestFakeMotionEvent(d, -1, screen.x(), screen.y(), CurrentTime);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    // Waits until the server has processed all three events, though the program has yet to handle
    // them.
    XSync(d, False);
}

void xTypeKey(QWidget* window, unsigned long keysym) {
    Display* d = display();
    // Faked keys go to whichever window has the focus, so it is set first, directly and without a
    // window manager's help.
    XSetInputFocus(d, static_cast<Window>(window->winId()), RevertToParent, CurrentTime);
    // Only the key itself is pressed, with no modifier: a symbol that needs Shift comes out as the
    // key's plain one.
    const KeyCode key = XKeysymToKeycode(d, keysym);
    XTestFakeKeyEvent(d, key, True, CurrentTime);
    XTestFakeKeyEvent(d, key, False, CurrentTime);
    XSync(d, False);
}

void xCloseRequest(QWidget* window) {
    Display* d = display();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(window->winId());
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // Sent straight to the window's own client, so this works without a window manager. The widget
    // sees the request once its event loop runs.
    XSendEvent(d, event.xclient.window, False, NoEventMask, &event);
    XSync(d, False);
}
