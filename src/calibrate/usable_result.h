// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <opencv2/core/mat.hpp>

#include "store/profile.h"

namespace calibrate {

// Whether the clicked corners outline a screen; when not, an error box asks
// the user to click them again.
bool cornersUsable(const store::Corners& points);

// Whether the bounds may go on to "Save Profile", judged on the last frame
// straightened onto the working square: bounds that cannot work get an error
// box naming the bound; bounds that match much more than a light get a
// question, and only a yes lets them through.
bool boundsUsable(const store::MaskParams& maskparams, const cv::Mat& square);

}  // namespace calibrate
