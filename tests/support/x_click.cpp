/*
 * Moves, clicks and reads the X pointer over one connection, opened at first use and kept open
 * from then on.
 */
#include "support/x_click.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <stdexcept>

namespace {

// A connection of its own, so the events come from outside the toolkit.
Display* display() {
    // Opened once only: if that fails, d stays null and each later call throws as well.
    static Display* d = XOpenDisplay(nullptr);
    if (!d) throw std::runtime_error("no X display for XTest");
    return d;
}

}  // namespace

void xClick(QPoint screen) {
    Display* d = display();
    // The motion goes first, because a faked button event lands wherever the pointer is.
    XTestFakeMotionEvent(d, -1, screen.x(), screen.y(), CurrentTime);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XSync(d, False);
}

QPoint xPointer() {
    Display* d = display();
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, winX = 0, winY = 0;
    unsigned int mask = 0;
    XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rootX, &rootY, &winX, &winY, &mask);
    return {rootX, rootY};
}
