// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keys.h"

#include <opencv2/highgui.hpp>

#include "platform/seams.h"

namespace platform {

int waitKey(int delayMs) {
    const int real = cv::waitKey(delayMs);
    std::deque<int>& script = seams().keyScript;
    if (script.empty()) return real;
    const int key = script.front();
    script.pop_front();
    return key;
}

std::optional<int> takeScriptedKey() {
    std::deque<int>& script = seams().keyScript;
    if (script.empty()) return std::nullopt;
    const int key = script.front();
    script.pop_front();
    return key;
}

void scriptKeys(std::deque<int> keys) { seams().keyScript = std::move(keys); }

}  // namespace platform
