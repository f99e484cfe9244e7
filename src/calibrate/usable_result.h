// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

#include <opencv2/core/mat.hpp>

#include "store/profile.h"

namespace calibrate {

// What stands between bounds and "Save Profile", judged on the last frame
// straightened onto the working square.
struct BoundsJudgement {
    std::optional<std::string> problem;  // bounds that cannot work, and why
    std::optional<long> widePercent;     // bounds matching much more than a light: the share they match
};

BoundsJudgement judgeBounds(const store::MaskParams& maskparams, const cv::Mat& square);

}  // namespace calibrate
