// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <optional>

#include "platform/devices.h"

class QObject;

namespace platform {

// Key codes as HighGUI gives them.
constexpr int escKey = 27;
constexpr int enterKey = 13;
constexpr int resetKey = 114;  // lower-case r only

// Keys that stand for what the user types, one for each frame a window acts
// on. Tests hand in keys of their own; the real keyboard reaches the windows
// through their own key events (WindowKeys) and the run's ESC grab.
class Keys {
public:
    virtual ~Keys() = default;
    // The key seen after the frame just acted on, or nothing: never one
    // from the real keyboard.
    virtual std::optional<int> typedKey() { return std::nullopt; }
    // For a loop that the event loop drives and that waits for no key: from
    // now on `onKey` runs, from the event loop, with each key typed other
    // than on the real keyboard, while `receiver` lives; a null receiver
    // ends that. The real keyboard types none here: its ESC reaches a run
    // through the run's grab.
    virtual void deliverTo(QObject* receiver, std::function<void(int key)> onKey) {
        (void)receiver;
        (void)onKey;
    }
};

// The keys of `devices`: their own, else none.
Keys& keysOf(const Devices& devices);

}  // namespace platform
