// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace gui {

class MainWindow;

// Starts one calibration with the camera of the window's devices, with the notice in the main panel meanwhile and
// the home picture after; the profile is written only after the user said yes. Returns at once: the calibration
// runs on the event loop.
void startCalibration(MainWindow& root);

}  // namespace gui
