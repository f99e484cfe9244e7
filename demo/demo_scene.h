// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include <opencv2/core/mat.hpp>

#include "store/profile.h"

// What `make demo` shows: a webcam looking at a display from a little to
// the side, a light tracing a figure of eight on it, and the profile a
// calibration of that picture would have saved.
namespace demo {

constexpr int frameCount = 600;  // 20 s at 30 frames a second
const cv::Size cameraSize(640, 480);

// The display's corners in the camera picture, in the order a user would
// click them: top-left, top-right, bottom-right, bottom-left.
store::Corners displayCorners();

// Where the light is on the display in frame `frame`, as fractions of its
// width and height (0 to 1 from the top-left corner).
cv::Point2d lightOnDisplay(int frame);

// The camera picture of frame `frame`, drawn into `picture`.
void drawFrame(int frame, cv::Mat& picture);

// Writes recording.avi and, in config/, the profile for it and settings
// that start tracking at launch.
void writeDemo(const std::string& folder);

}  // namespace demo
