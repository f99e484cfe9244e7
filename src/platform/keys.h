// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <deque>
#include <optional>

namespace platform {

// Key codes of HighGUI's key wait.
constexpr int escKey = 27;
constexpr int enterKey = 13;
constexpr int resetKey = 114;  // lower-case r only

// One poll of HighGUI's key wait. HighGUI keeps running as usual; when a test
// has scripted keys, the next one is returned in place of the real result
// (-1 stands for a poll that sees no key).
int waitKey(int delayMs);

void scriptKeys(std::deque<int> keys);

// The next scripted key, taken without polling HighGUI: for a loop that is
// driven by the event loop and needs no key wait. Nothing when none is
// scripted.
std::optional<int> takeScriptedKey();

}  // namespace platform
