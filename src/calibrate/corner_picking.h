// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <opencv2/core/mat.hpp>
#include <optional>

#include <QRect>

#include "platform/devices.h"
#include "platform/keys.h"
#include "store/profile.h"

namespace calibrate {

// Why a calibration gave no profile.
enum class NoProfile {
    givenUp,   // ESC, or the camera gave no picture
    notSaved,  // finished, and "No" to "Save Profile"
};

// One calibration from the camera `openCamera` opens, with the user's
// `keys`, to "Save Profile": the four corners clicked in the camera picture
// and the bounds of the light. Corners that outline no screen are refused
// and picked again; bounds that are refused go back to the choice of masking
// method. Nothing when the user gave up, answered no to saving, or the camera
// failed; why is then written to `why` when given. The camera is released
// and the HighGUI windows are closed however it ends. The key 'a' looks for
// the screen covering `target` (the primary screen when not given) and
// places its corners as if clicked.
std::optional<store::Calibration> selectPoints(const platform::CameraFactory& openCamera, platform::Keys& keys,
                                               const QRect& target = QRect(), NoProfile* why = nullptr);

// The mouse handler of "Calibration": a left-button press adds a corner to
// the store::Corners that params points to, while fewer than four exist, and
// echoes it on standard output.
void click(int event, int x, int y, int flags, void* params);

// Draws the corners, and with four of them the outline, into `frame` and
// shows it in "Calibration".
void displayPoints(cv::Mat& frame, const store::Corners& points);

}  // namespace calibrate
