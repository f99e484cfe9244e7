// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <vector>

#include <opencv2/core/mat.hpp>

#include "store/profile.h"

namespace calibrate {

// The screen's own picture without the light: the median of a few frames,
// so that a light passing through one of them leaves no trace.
cv::Mat screenWithoutLight(const std::vector<cv::Mat>& frames);

// The HSV bounds of a light held on the screen: the light is the small,
// bright, saturated spot where `withLight` differs from the screen's own
// picture; its pixels' colours with margins make the bounds, a red light's
// hue running through 0. Nothing when there is no such spot.
std::optional<store::MaskParams> learnLightColour(const cv::Mat& screen, const cv::Mat& withLight);

}  // namespace calibrate
