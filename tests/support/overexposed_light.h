// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A light as an over-exposed webcam sees it (a white core, a thin coloured
// halo, bloom) on a desktop that shows interface colours in the light's
// own range, seen by a camera a little askew and passed through MJPG.
#include <optional>
#include <string>
#include <vector>

#include <opencv2/core/mat.hpp>

#include "store/profile.h"

enum class LightKind { blue, redLaser };

// The desktop's coloured patches, in display pixels: the display is drawn
// at the working square's size, so these are square pixels too. Three
// theme blues (a selection bar, a window, a logo) and a red close button.
struct DesktopPatch {
    cv::Rect area;
    cv::Scalar bgr;
};
const std::vector<DesktopPatch>& desktopPatches();

// A white window beside the blue one and a white reflection with no rim.
const std::vector<cv::Rect>& whiteAreas();

// The camera picture of the desktop with the light at `light` (display
// pixels) or none; `seed` varies the sensor noise.
cv::Mat overexposedPicture(std::optional<cv::Point> light, LightKind kind, int seed);

// Where the camera sees the display's corners in its 640 x 480 picture.
store::Corners desktopCorners();

// The pictures written as MJPG through OpenCV and read back, as a camera
// that sends MJPG gives them. `name` keeps the temporary file apart.
std::vector<cv::Mat> throughMjpg(const std::vector<cv::Mat>& pictures, const std::string& name);

// The i-th point of a loop round the free middle of the desktop, where the
// light with its bloom stays clear of every patch and white area.
cv::Point freePathPoint(int i);
