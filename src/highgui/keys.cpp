// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "highgui/keys.h"

namespace platform {

Keys& keysOf(const Devices& devices) {
    static Keys none;
    return devices.keys ? *devices.keys : none;
}

}  // namespace platform
