// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vision {

class Host;

// Starts one calibration with the camera of the host's devices, telling the host as it begins and once it has
// ended; the profile is written only after the user said yes. Returns at once: the calibration runs on the event
// loop.
void startCalibration(Host& host);

}  // namespace vision
