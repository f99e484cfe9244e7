// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The light search as engineers write it with plain OpenCV calls, the
// yardsticks for the tuned search. Both keep every picture across frames and
// do the grey, blur and maximum search only in frames with more than one
// distinct centre.
//
// CarefulPlainSearch warps every frame with warpPerspective and looks for
// contours over the whole square. BestPlainSearch is the best such sequence
// we know: remap with the warp's maps built once per run (bit for bit what
// warpPerspective gives), contours and brightness search only on the mask's
// bounding box.
#include <optional>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "calibrate/warp.h"
#include "store/profile.h"
#include "track/warp_maps.h"

namespace bench {

inline std::optional<cv::Point> centreOfCentres(const std::vector<std::vector<cv::Point>>& contours,
                                                std::vector<cv::Point>& centres, bool& several) {
    centres.clear();
    for (const auto& contour : contours) {
        if (cv::contourArea(contour) <= 10) continue;
        const cv::Rect r = cv::boundingRect(contour);
        centres.emplace_back((r.x + (r.x + r.width)) / 2, (r.y + (r.y + r.height)) / 2);
    }
    several = false;
    for (const cv::Point& c : centres) several |= c != centres.front();
    if (centres.empty() || several) return std::nullopt;
    return centres.back();
}

class CarefulPlainSearch {
public:
    std::optional<cv::Point> find(const cv::Mat& frame, const cv::Mat& mat, const store::MaskParams& b) {
        cv::warpPerspective(frame, warped_, mat, cv::Size(calibrate::squareSide, calibrate::squareSide));
        cv::cvtColor(warped_, hsv_, cv::COLOR_BGR2HSV);
        cv::inRange(hsv_, cv::Scalar(b.lower[0], b.lower[1], b.lower[2]),
                    cv::Scalar(b.upper[0], b.upper[1], b.upper[2]), mask_);
        cv::findContours(mask_, contours_, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
        bool several = false;
        const auto centre = centreOfCentres(contours_, centres_, several);
        return several ? brightest() : centre;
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

class BestPlainSearch {
public:
    // The maps come from the first frame's size and row length.
    BestPlainSearch(const cv::Mat& firstFrame, const cv::Mat& mat)
        : maps_(track::buildWarpMaps(mat, firstFrame.size(), firstFrame.step,
                                     cv::Size(calibrate::squareSide, calibrate::squareSide))) {}

    std::optional<cv::Point> find(const cv::Mat& frame, const store::MaskParams& b) {
        cv::remap(frame, warped_, maps_.sourceXY, maps_.fractions, cv::INTER_LINEAR, cv::BORDER_CONSTANT);
        cv::cvtColor(warped_, hsv_, cv::COLOR_BGR2HSV);
        cv::inRange(hsv_, cv::Scalar(b.lower[0], b.lower[1], b.lower[2]),
                    cv::Scalar(b.upper[0], b.upper[1], b.upper[2]), mask_);
        const cv::Rect box = cv::boundingRect(mask_);
        contours_.clear();
        if (!box.empty())
            cv::findContours(mask_(box), contours_, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE, box.tl());
        bool several = false;
        const auto centre = centreOfCentres(contours_, centres_, several);
        return several ? brightest(box) : centre;
    }

    const cv::Mat& mask() const { return mask_; }

private:
    // The masked picture is black outside the box, so its blur is zero more
    // than two pixels away: blur the box with a margin, as a whole picture.
    cv::Point brightest(cv::Rect box) {
        const cv::Rect square({0, 0}, mask_.size());
        const cv::Rect nonzero = cv::Rect(box.x - 2, box.y - 2, box.width + 4, box.height + 4) & square;
        const cv::Rect read = cv::Rect(box.x - 4, box.y - 4, box.width + 8, box.height + 8) & square;
        // Headers of the box's size over square-sized stores: the buffers
        // stay put while the box changes size from frame to frame.
        maskedStore_.create(mask_.size(), CV_8UC3);
        greyStore_.create(mask_.size(), CV_8UC1);
        blurredStore_.create(mask_.size(), CV_8UC1);
        cv::Mat masked(read.size(), CV_8UC3, maskedStore_.data);
        cv::Mat grey(read.size(), CV_8UC1, greyStore_.data);
        cv::Mat blurred(read.size(), CV_8UC1, blurredStore_.data);
        masked.setTo(cv::Scalar::all(0));
        warped_(read).copyTo(masked, mask_(read));
        cv::cvtColor(masked, grey, cv::COLOR_BGR2GRAY);
        cv::GaussianBlur(grey, blurred, cv::Size(5, 5), 0);
        double most = 0;
        cv::Point at;
        cv::minMaxLoc(blurred(nonzero - read.tl()), nullptr, &most, nullptr, &at);
        if (most == 0) return {0, 0};
        return at + nonzero.tl();
    }

    track::WarpMaps maps_;
    cv::Mat warped_, hsv_, mask_, maskedStore_, greyStore_, blurredStore_;
    std::vector<std::vector<cv::Point>> contours_;
    std::vector<cv::Point> centres_;
};

}  // namespace bench
