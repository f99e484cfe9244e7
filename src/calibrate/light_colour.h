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

// Why a picture taught no light's colour.
enum class NoLight {
    nothingChanged,  // no spot differs from the screen's own picture
    tooLarge,        // more than a light changed: the camera, the screen or a hand moved
    colourless,      // the spot is white or dark, with too little of any colour
};

// The HSV bounds of a light held on the screen: the light is the small,
// bright, saturated spot where `withLight` differs from the screen's own
// picture; its pixels' colours with margins make the bounds, a red light's
// hue running through 0. Nothing when there is no such spot, and `why`, when
// given, says what was missing.
std::optional<store::MaskParams> learnLightColour(const cv::Mat& screen, const cv::Mat& withLight,
                                                  NoLight* why = nullptr);

}  // namespace calibrate
