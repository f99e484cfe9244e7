// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <optional>
#include <string>
#include <variant>

#include <opencv2/core/mat.hpp>

#include "store/profile.h"

namespace calibrate {

// What the camera saw of the screen while it showed each known picture.
struct ScreenViews {
    cv::Mat white;   // the whole screen white
    cv::Mat black;   // the whole screen black
    cv::Mat marker;  // black with a white block in its top-left corner
};

// Why the screen could not be found.
enum class ScreenProblem { notInPicture, tooSmall, tooDark, turned };

// The screen's outline in the camera picture, to sub-pixel precision, as
// top left, top right, bottom left, bottom right: the outer edge of the
// screen's picture.
using ScreenOutline = std::array<cv::Point2d, 4>;

// Finds the screen as the largest quadrilateral where the white and the
// black picture differ, refines its sides on the edge itself and intersects
// them; the marker tells which corner is the top left.
std::variant<ScreenOutline, ScreenProblem> findScreen(const ScreenViews& views);

// The outline as corners a user could have clicked (in the order above,
// each rounded to the nearest pixel).
store::Corners cornersOf(const ScreenOutline& outline);

// A sentence for the box that tells the user why, and that clicking goes on.
std::string problemText(ScreenProblem problem);

}  // namespace calibrate
