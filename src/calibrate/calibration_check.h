// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

#include <opencv2/core/mat.hpp>

#include "store/profile.h"

namespace calibrate {

// Why four corners give no usable mapping onto the working square: not four,
// two of them the same, three on one line, or an outline that crosses itself
// or bends inwards, which folds the picture. Nothing when they outline a
// screen.
std::optional<std::string> cornersProblem(const store::Corners& points);

// Why bounds cannot work: a lower value above its upper value, which matches
// nothing, or a value outside its channel (hue ends at 179, the others at
// 255). Names the bound. Nothing when they can work.
std::optional<std::string> boundsProblem(const store::MaskParams& maskparams);

// The share of a mask's pixels that are set, from 0 to 1.
double matchedShare(const cv::Mat& mask);

// Bounds matching more than this share of the working square also match
// more than the light.
constexpr double largestLightShare = 0.02;

}  // namespace calibrate
