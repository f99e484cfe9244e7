// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/coloured_light.h"

#include <opencv2/imgproc.hpp>

cv::Mat desktopWithLight(cv::Size size, std::optional<cv::Point> light, const LightColour& colour) {
    // Scalars are in blue, green, red order, so this background is a dark grey with a slight blue
    // tint.
    cv::Mat picture(size, CV_8UC3, cv::Scalar(70, 60, 50));
    // Panel sizes follow the picture while some offsets are fixed: at 640x480 this one is 213x160
    // with its corner at (40, 40).
    cv::rectangle(picture, cv::Rect(40, 40, size.width / 3, size.height / 3), cv::Scalar(220, 220, 220), cv::FILLED);
    cv::rectangle(picture, cv::Rect(size.width / 2, 60, size.width / 3, size.height / 4), cv::Scalar(70, 70, 140),
                  cv::FILLED);
    cv::rectangle(picture, cv::Rect(size.width / 2, size.height / 2, size.width / 4, size.height / 4),
                  cv::Scalar(80, 130, 80), cv::FILLED);
    cv::putText(picture, "Corvana draws here", cv::Point(60, 80), cv::FONT_HERSHEY_SIMPLEX, 0.7, cv::Scalar(20, 20, 20), 2);
    if (light) {
        // Drawn after the desktop so that nothing covers it. The core has radius 9 / 3 = 3, which
        // leaves a ring of glow about 6 pixels wide.
        cv::circle(picture, *light, lightRadius, colour.glow, cv::FILLED, cv::LINE_AA);
        cv::circle(picture, *light, lightRadius / 3, colour.core, cv::FILLED, cv::LINE_AA);
    }
    return picture;
}
