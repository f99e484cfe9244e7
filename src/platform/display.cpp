// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display.h"

#include <X11/Xlib.h>
#include <cstdlib>
#include <string>

namespace platform {

// Tests the display by a real connection, closed at once, and only after a failure reads DISPLAY
// for the message, where an unset and an empty variable both read as not set.
bool displayOpens(std::ostream& err) {
    if (Display* display = XOpenDisplay(nullptr)) {
        XCloseDisplay(display);
        return true;
    }
    const char* name = std::getenv("DISPLAY");
    err << "corvana: cannot open the display "
        << (name && *name ? "\"" + std::string(name) + "\"" : std::string("(DISPLAY is not set)"))
        << "; start Corvana from a desktop session.\n";
    return false;
}

}  // namespace platform
