// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/devices.h"

#include "platform/mouse.h"
#include "platform/mpg123_sound.h"

namespace platform {

// Moves the choices in and fills only mouse and sound; openCamera and keys stay empty, which
// keysOf answers with HighGUI's keys.
Devices realDevices(StartChoices chosen) {
    Devices devices;
    devices.chosen = std::move(chosen);
    devices.mouse = xtestMouse();
    devices.sound = std::make_shared<Mpg123Sound>();
    return devices;
}

}  // namespace platform
