// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <functional>

#include "platform/mouse.h"

namespace track {

using SteadyNow = std::function<std::chrono::steady_clock::time_point()>;

// Two left clicks where the pointer is, the second sent at once after the
// first, so that the desktop takes them as one double click: its second
// press must come within `interval` of the first. A first click that took
// that long (a desktop too busy to take it) is left as a single click, and
// the pair is sent once more.
void doubleClick(platform::Mouse& mouse, std::chrono::milliseconds interval, const SteadyNow& now);

}  // namespace track
