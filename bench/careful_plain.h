// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The light search as a careful engineer writes it with plain OpenCV calls:
// every picture kept across frames, and the grey, blur and maximum search
// only in frames with more than one distinct centre. The yardstick for the
// tuned search.
#include <optional>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "calibrate/warp.h"
#include "store/profile.h"

class CarefulPlainSearch {
public:
    std::optional<cv::Point> find(const cv::Mat& frame, const cv::Mat& mat, const store::MaskParams& b) {
        cv::warpPerspective(frame, warped_, mat, cv::Size(calibrate::squareSide, calibrate::squareSide));
        cv::cvtColor(warped_, hsv_, cv::COLOR_BGR2HSV);
        cv::inRange(hsv_, cv::Scalar(b.lower[0], b.lower[1], b.lower[2]),
                    cv::Scalar(b.upper[0], b.upper[1], b.upper[2]), mask_);
        cv::findContours(mask_, contours_, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
        centres_.clear();
        for (const auto& contour : contours_) {
            if (cv::contourArea(contour) <= 10) continue;
            const cv::Rect r = cv::boundingRect(contour);
            centres_.emplace_back((r.x + (r.x + r.width)) / 2, (r.y + (r.y + r.height)) / 2);
        }
        if (centres_.empty()) return std::nullopt;
        for (const cv::Point& c : centres_)
            if (c != centres_.front()) return brightest();
        return centres_.back();
    }

private:
    cv::Point brightest() {
        masked_.create(warped_.size(), warped_.type());
        masked_.setTo(cv::Scalar::all(0));
        cv::bitwise_and(warped_, warped_, masked_, mask_);
        cv::cvtColor(masked_, grey_, cv::COLOR_BGR2GRAY);
        cv::GaussianBlur(grey_, blurred_, cv::Size(5, 5), 0);
        cv::Point at;
        cv::minMaxLoc(blurred_, nullptr, nullptr, nullptr, &at);
        return at;
    }

    cv::Mat warped_, hsv_, mask_, masked_, grey_, blurred_;
    std::vector<std::vector<cv::Point>> contours_;
    std::vector<cv::Point> centres_;
};
