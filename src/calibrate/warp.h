// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <opencv2/core/mat.hpp>

#include "store/profile.h"

namespace calibrate {

// Side of the working square every frame is straightened onto.
constexpr int squareSide = 1000;

struct CornerRoles {
    cv::Point topLeft, topRight, bottomLeft, bottomRight;
};

// Which picked corner is which corner of the display; only x decides the side.
CornerRoles orderCorners(const store::Corners& points);

// The perspective matrix from the camera picture onto the working square.
// Throws base::Failure unless there are exactly four corners.
cv::Mat warpImage(const store::Corners& points);

// The frame straightened onto the working square, into a reused buffer.
void warpFrame(const cv::Mat& frame, const cv::Mat& mat, cv::Mat& warped);

}  // namespace calibrate
