// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

#include "platform/devices.h"

class QObject;

namespace platform {

// Key codes of HighGUI's key wait.
constexpr int escKey = 27;
constexpr int enterKey = 13;
constexpr int resetKey = 114;  // lower-case r only

// The keys typed at HighGUI's windows. Tests hand in keys of their own.
class Keys {
public:
    virtual ~Keys() = default;
    // One poll of HighGUI's key wait: the key, or -1 for none.
    virtual int waitKey(int delayMs);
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

// The keys of `devices`: their own, else HighGUI's.
Keys& keysOf(const Devices& devices);

}  // namespace platform
