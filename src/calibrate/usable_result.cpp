// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibrate/usable_result.h"

#include <cmath>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "calibrate/calibration_check.h"
#include "calibrate/colour_range.h"

namespace calibrate {

// Judges bounds in two stages: those boundsProblem objects to return at once with its reason, and
// only the rest are tried on the BGR square to measure how much they match.
BoundsJudgement judgeBounds(const store::MaskParams& maskparams, const cv::Mat& square) {
    BoundsJudgement judgement;
    judgement.problem = boundsProblem(maskparams);
    if (judgement.problem) return judgement;
    cv::Mat hsv, mask, part;
    cv::cvtColor(square, hsv, cv::COLOR_BGR2HSV);
    colourMask(hsv, maskparams, mask, part);
    const double share = matchedShare(mask);
    // At or below the limit widePercent stays empty.
    if (share > largestLightShare) judgement.widePercent = std::lround(share * 100);
    return judgement;
}

}  // namespace calibrate
