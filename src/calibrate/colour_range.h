// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <opencv2/core/mat.hpp>

#include "store/profile.h"

namespace calibrate {

// A lower hue above the upper hue is a range that runs through 0 (red):
// from the lower hue up to 179 and on from 0 to the upper hue. A lower hue
// beyond 179 is no such range.
bool hueWraps(const store::MaskParams& bounds);

// Sets the pixels of an HSV picture that lie within the bounds, into a reused
// mask; `part` is the reused second mask a wrapping hue range needs.
void colourMask(const cv::Mat& hsv, const store::MaskParams& bounds, cv::Mat& mask, cv::Mat& part);

}  // namespace calibrate
