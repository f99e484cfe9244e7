// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>

#include "track/hold.h"

namespace track {

// The caller's count, not the deque's size, decides whether the oldest entry makes room for the
// new one.
bool setHold(int count, Hold& hold, Light light) {
    hold.push_back(light);
    if (count < static_cast<int>(holdLength)) return false;
    hold.pop_front();
    return true;
}

bool getHold(Hold& hold) {
    if (hold.size() != holdLength) return false;
    for (const Light& entry : hold)
        if (!entry) return false;
    // The widest gap between any two entries, so slow drift counts in full: x of 0, 1 and 2 at
    // equal y gives 2.
    double spread = 0;
    for (std::size_t i = 0; i < hold.size(); ++i)
        for (std::size_t j = i + 1; j < hold.size(); ++j) {
            const double dx = hold[i]->x - hold[j]->x;
            const double dy = hold[i]->y - hold[j]->y;
            spread = std::max(spread, std::sqrt(dx * dx + dy * dy));
        }
    if (spread >= stillLimit) return false;
    // Emptied so that the same entries cannot report a second hold.
    hold.clear();
    return true;
}

}  // namespace track
