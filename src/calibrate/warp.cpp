// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibrate/warp.h"

#include <algorithm>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "base/failure.h"

namespace calibrate {

// Turns four picked corners, in any order, into the perspective matrix that straightens camera
// frames onto the working square. orderCorners gives each corner its role, warpImage builds the
// matrix from those roles, and warpFrame applies it to a frame.
CornerRoles orderCorners(const store::Corners& points) {
    if (points.size() != 4)
        throw base::Failure("Cannot build the screen mapping: expected four corners of the display, found " +
                             std::to_string(points.size()) + ".");
    store::Corners sorted = points;
    // Afterwards the first two are the left side and the last two the right: (10, 300), (20, 5),
    // (390, 310), (400, 8) gives (20, 5) as top left.
    std::sort(sorted.begin(), sorted.end(),
              [](const cv::Point& a, const cv::Point& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    // Sorting put the smaller x first within each pair, so a tie in y keeps
    // that corner on top.
    const auto upper = [](const cv::Point& first, const cv::Point& second) { return second.y < first.y ? second : first; };
    // On a tie this takes the second where upper takes the first, so no corner fills both roles.
    const auto lower = [](const cv::Point& first, const cv::Point& second) { return second.y < first.y ? first : second; };
    return {upper(sorted[0], sorted[1]), upper(sorted[2], sorted[3]), lower(sorted[0], sorted[1]),
            lower(sorted[2], sorted[3])};
}

cv::Mat warpImage(const store::Corners& points) {
    const CornerRoles roles = orderCorners(points);
    const std::vector<cv::Point2f> source = {roles.topLeft, roles.topRight, roles.bottomLeft, roles.bottomRight};
    const auto side = static_cast<float>(squareSide);
    // Paired with source by index, so both lists must keep the same order.
    const std::vector<cv::Point2f> target = {{0, 0}, {side, 0}, {0, side}, {side, side}};
    return cv::getPerspectiveTransform(source, target);
}

void warpFrame(const cv::Mat& frame, const cv::Mat& mat, cv::Mat& warped) {
    cv::warpPerspective(frame, warped, mat, cv::Size(squareSide, squareSide));
}

}  // namespace calibrate
