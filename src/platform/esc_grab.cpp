// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/esc_grab.h"

#include <algorithm>
#include <vector>

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace platform {
namespace {

// Xlib reports a refused grab only through the process-wide error handler,
// which the toolkit owns for its own connection; errors of that connection
// are handed on untouched.
Display* grabbingDisplay = nullptr;
bool grabRefused = false;
XErrorHandler toolkitHandler = nullptr;

int noteRefusal(Display* display, XErrorEvent* error) {
    if (display == grabbingDisplay) {
        grabRefused = true;
        return 0;
    }
    return toolkitHandler ? toolkitHandler(display, error) : 0;
}

// The modifier bit a lock key sets, or 0 when the keyboard has no such key.
unsigned int lockMask(Display* display, KeySym lock) {
    const KeyCode code = XKeysymToKeycode(display, lock);
    if (code == 0) return 0;
    XModifierKeymap* map = XGetModifierMapping(display);
    unsigned int mask = 0;
    for (int mod = 0; mod < 8; ++mod)
        for (int k = 0; k < map->max_keypermod; ++k)
            if (map->modifiermap[mod * map->max_keypermod + k] == code) mask = 1u << mod;
    XFreeModifiermap(map);
    return mask;
}

// ESC still reads as ESC with Caps Lock, Num Lock or Scroll Lock on; a
// passive grab matches only the exact modifier set, so each combination is
// grabbed on its own.
std::vector<unsigned int> lockCombinations(Display* display) {
    std::vector<unsigned int> locks = {LockMask};
    for (KeySym key : {XK_Num_Lock, XK_Scroll_Lock}) {
        const unsigned int mask = lockMask(display, key);
        if (mask != 0 && std::find(locks.begin(), locks.end(), mask) == locks.end()) locks.push_back(mask);
    }
    std::vector<unsigned int> combinations = {0};
    for (unsigned int lock : locks) {
        const size_t before = combinations.size();
        for (size_t i = 0; i < before; ++i) combinations.push_back(combinations[i] | lock);
    }
    return combinations;
}

}  // namespace

EscGrab::EscGrab() : display_(XOpenDisplay(nullptr)) {
    if (!display_) return;
    keycode_ = XKeysymToKeycode(display_, XK_Escape);
    if (keycode_ == 0) return;
    const Window root = DefaultRootWindow(display_);
    grabbingDisplay = display_;
    grabRefused = false;
    toolkitHandler = XSetErrorHandler(noteRefusal);
    for (unsigned int modifiers : lockCombinations(display_))
        XGrabKey(display_, keycode_, modifiers, root, False, GrabModeAsync, GrabModeAsync);
    XSync(display_, False);
    XSetErrorHandler(toolkitHandler);
    grabbingDisplay = nullptr;
    held_ = !grabRefused;
    // Half a grab would make ESC work only with some locks on: none at all is
    // what the status window can explain.
    if (!held_) ungrab();
}

EscGrab::~EscGrab() {
    if (!display_) return;
    ungrab();
    XCloseDisplay(display_);
}

void EscGrab::ungrab() {
    if (keycode_ == 0) return;
    XUngrabKey(display_, keycode_, AnyModifier, DefaultRootWindow(display_));
    XSync(display_, False);
}

int EscGrab::connection() const { return display_ ? ConnectionNumber(display_) : -1; }

bool EscGrab::pressed() {
    if (!held_) return false;
    bool escDown = false;
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == KeyPress && event.xkey.keycode == keycode_) escDown = true;
    }
    return escDown;
}

}  // namespace platform
