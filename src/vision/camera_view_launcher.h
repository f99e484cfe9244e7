// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

#include "platform/devices.h"
#include "store/settings.h"

class QWidget;

namespace vision {

// The live camera view, with the saved profile's outline and colour range
// where there is one, through the camera of `devices` (the one chosen for
// this start or in the settings when they have none of their own). Returns
// at once: the view runs on the event loop. The main window takes no input
// while it is open; a camera that is missing or shows nothing, or a profile
// that cannot be read, gets its box. The exposure the user chooses in it is
// saved to corvana.conf at once, and `kept` is told with the settings saved.
void openCameraView(QWidget* root, const store::Settings& settings, const platform::Devices& devices,
                    std::function<void(const store::Settings&)> kept = {});

}  // namespace vision
