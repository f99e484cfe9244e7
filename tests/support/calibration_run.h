// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include <QRect>
#include <opencv2/core/mat.hpp>

#include "calibrate/corner_picking.h"
#include "capture/camera.h"
#include "store/profile.h"

// One calibration with the program's own boxes and the keys tests type, run
// on the event loop until it has ended.
calibrate::CalibrationOutcome calibrateUntilEnd(const platform::CameraFactory& openCamera,
                                                const QRect& target = QRect());

// One mask creation from `camera`, run on the event loop until it has ended,
// with the program's own boxes and the keys tests type. Where it ends with
// nothing, the camera is released and every HighGUI window closed, as the
// calibration around it does.
std::optional<store::MaskParams> createMaskUntilEnd(platform::Camera& camera, const cv::Mat& mat, cv::Mat& square);
