// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/stay_above.h"

#include <X11/Xlib.h>

namespace platform {

// Sends one _NET_WM_STATE client message over a short-lived X connection of its own, so it shares
// no state with the toolkit's connection.
void askToStayAbove(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    constexpr long addState = 1;
    constexpr long fromApplication = 1;
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    // The five data items travel as longs; the ones not set below stay zero from the initialiser.
    message.xclient.format = 32;
    message.xclient.data.l[0] = addState;
    message.xclient.data.l[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_ABOVE", False));
    message.xclient.data.l[3] = fromApplication;
    // Goes to the root window with these masks because that is where a window manager listens.
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &message);
    XSync(display, False);
    XCloseDisplay(display);
}

}  // namespace platform
