// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibrate/colour_range.h"

#include <opencv2/core.hpp>

namespace calibrate {
namespace {

constexpr int hueEnd = 179;

}  // namespace

// A lower hue beyond the hue circle wraps nothing: it stays a range that
// matches no hue, as the bound check says.
bool hueWraps(const store::MaskParams& bounds) {
    return bounds.lower[0] > bounds.upper[0] && bounds.lower[0] <= hueEnd;
}

void colourMask(const cv::Mat& hsv, const store::MaskParams& bounds, cv::Mat& mask, cv::Mat& part) {
    const auto& lo = bounds.lower;
    const auto& up = bounds.upper;
    if (!hueWraps(bounds)) {
        cv::inRange(hsv, cv::Scalar(lo[0], lo[1], lo[2]), cv::Scalar(up[0], up[1], up[2]), mask);
        return;
    }
    cv::inRange(hsv, cv::Scalar(lo[0], lo[1], lo[2]), cv::Scalar(hueEnd, up[1], up[2]), mask);
    cv::inRange(hsv, cv::Scalar(0, lo[1], lo[2]), cv::Scalar(up[0], up[1], up[2]), part);
    cv::bitwise_or(mask, part, mask);
}

}  // namespace calibrate
