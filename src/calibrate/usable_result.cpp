// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibrate/usable_result.h"

#include <cmath>
#include <string>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "calibrate/calibration_check.h"
#include "calibrate/colour_range.h"
#include "sharedmodules/messagebox.h"

namespace calibrate {

bool cornersUsable(const store::Corners& points) {
    if (!cornersProblem(points)) return true;
    sharedmodules::warning("Error",
                           "These corners do not outline a screen. Click the four corners of the display again.");
    return false;
}

bool boundsUsable(const store::MaskParams& maskparams, const cv::Mat& square) {
    if (const auto problem = boundsProblem(maskparams)) {
        sharedmodules::warning("Error", *problem + "\nCreate the mask again.");
        return false;
    }
    cv::Mat hsv, mask, part;
    cv::cvtColor(square, hsv, cv::COLOR_BGR2HSV);
    colourMask(hsv, maskparams, mask, part);
    const double share = matchedShare(mask);
    if (share <= largestLightShare) return true;
    return sharedmodules::popUp("Check the colour range",
                                "The colour range matches " + std::to_string(std::lround(share * 100)) +
                                    " % of the camera picture, not just the light. Tracking would jump to "
                                    "those places. Save the profile anyway?",
                                sharedmodules::BoxKind::question);
}

}  // namespace calibrate
