// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include "platform/devices.h"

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
    // A key for a loop that the event loop drives and that waits for no key:
    // none from the real keyboard, whose ESC reaches a run through its grab.
    virtual std::optional<int> typedKey() { return std::nullopt; }
};

// The keys of `devices`: their own, else HighGUI's.
Keys& keysOf(const Devices& devices);

}  // namespace platform
