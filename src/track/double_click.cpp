// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track/double_click.h"

namespace track {

void doubleClick(platform::Mouse& mouse, std::chrono::milliseconds interval, const SteadyNow& now) {
    const auto first = now();
    mouse.click(platform::Button::left);
    // With an interval of 400 ms, a first click taking 450 ms is followed by two more, one taking
    // 100 ms by a single one.
    if (now() - first >= interval) mouse.click(platform::Button::left);
    mouse.click(platform::Button::left);
}

}  // namespace track
