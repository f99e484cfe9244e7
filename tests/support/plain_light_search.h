// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search for the light written as the plain sequence of OpenCV calls:
// fresh pictures every time and the brightness search always done. It is the
// yardstick the tuned search must agree with; the benchmark shows its cost
// only as the fresh-buffer figure, next to the careful sequence.
#include <optional>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "calibrate/warp.h"
#include "store/profile.h"

// The pixels of an HSV picture within the bounds, as OpenCV's own calls find them.
inline cv::Mat plainRangeMask(const cv::Mat& hsv, const store::MaskParams& b) {
    cv::Mat mask;
    // A lower hue above the upper one runs through 0.
    const bool wraps = b.lower[0] > b.upper[0];
    cv::inRange(hsv, cv::Scalar(b.lower[0], b.lower[1], b.lower[2]),
                cv::Scalar(wraps ? 179 : b.upper[0], b.upper[1], b.upper[2]), mask);
    if (wraps) {
        cv::Mat fromZero;
        cv::inRange(hsv, cv::Scalar(0, b.lower[1], b.lower[2]), cv::Scalar(b.upper[0], b.upper[1], b.upper[2]),
                    fromZero);
        mask |= fromZero;
    }
    return mask;
}

inline std::optional<cv::Point> plainLightInSquare(const cv::Mat& square, const store::MaskParams& b) {
    cv::Mat hsv, mask, masked, grey, blurred;
    std::vector<std::vector<cv::Point>> contours;
    cv::cvtColor(square, hsv, cv::COLOR_BGR2HSV);
    mask = plainRangeMask(hsv, b);
    cv::bitwise_and(square, square, masked, mask);
    cv::findContours(mask, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    cv::cvtColor(masked, grey, cv::COLOR_BGR2GRAY);
    cv::GaussianBlur(grey, blurred, cv::Size(5, 5), 0);
    cv::Point brightest;
    cv::minMaxLoc(blurred, nullptr, nullptr, nullptr, &brightest);

    std::optional<cv::Point> pts;
    std::vector<cv::Point> contourpts;
    for (const auto& contour : contours) {
        if (cv::contourArea(contour) <= 10) continue;
        const cv::Rect r = cv::boundingRect(contour);
        pts = cv::Point((r.x + (r.x + r.width)) / 2, (r.y + (r.y + r.height)) / 2);
        contourpts.push_back(*pts);
    }
    for (const cv::Point& c : contourpts)
        if (c != contourpts.front()) return brightest;
    return pts;
}

inline std::optional<cv::Point> plainFindLight(const cv::Mat& frame, const cv::Mat& mat,
                                               const store::MaskParams& b) {
    cv::Mat warped;
    cv::warpPerspective(frame, warped, mat, cv::Size(calibrate::squareSide, calibrate::squareSide));
    return plainLightInSquare(warped, b);
}
