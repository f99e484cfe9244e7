// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include <opencv2/core.hpp>

// Lights of several colours: a saturated glow round a core burnt out to
// nearly white, as a camera sees a bright light.
struct LightColour {
    cv::Scalar glow;
    cv::Scalar core;
};
const LightColour redLight{{30, 20, 230}, {200, 200, 255}};
const LightColour greenLight{{40, 220, 30}, {210, 255, 210}};

constexpr int lightRadius = 9;

// A screen that shows something of its own (a desktop with windows, one of
// them dull red and one dull green, and text), with the light at `light`.
cv::Mat desktopWithLight(cv::Size size, std::optional<cv::Point> light, const LightColour& colour);
