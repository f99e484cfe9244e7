// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct _XDisplay;

namespace platform {

// ESC taken on the X root window for as long as this lives, so that it ends a
// tracking run whichever window has the keyboard focus; the light's first
// press usually raises some other window over ours. Held on a connection of
// its own, so the toolkit never sees these key events.
class EscGrab {
public:
    // Grabs ESC with every lock modifier combination. Another program holding
    // any of them, or no display at all, leaves the grab unheld.
    EscGrab();
    ~EscGrab();
    EscGrab(const EscGrab&) = delete;
    EscGrab& operator=(const EscGrab&) = delete;

    bool held() const { return held_; }
    // The grab's own X connection, readable when a key event may have come;
    // -1 without a display.
    int connection() const;

    // True when ESC went down since the last call; always false when unheld.
    bool pressed();

private:
    void ungrab();

    _XDisplay* display_ = nullptr;
    unsigned char keycode_ = 0;
    bool held_ = false;
};

}  // namespace platform
