// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keys.h"

#include <opencv2/highgui.hpp>

namespace platform {

int Keys::waitKey(int delayMs) { return cv::waitKey(delayMs); }

Keys& keysOf(const Devices& devices) {
    static Keys highgui;
    return devices.keys ? *devices.keys : highgui;
}

}  // namespace platform
