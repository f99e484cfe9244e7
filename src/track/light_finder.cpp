// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track/light_finder.h"

#include <iostream>

#include <opencv2/imgproc.hpp>

#include "calibrate/colour_range.h"
#include "calibrate/warp.h"

namespace track {
namespace {

// Blobs this small or smaller are noise, not the light.
constexpr double minArea = 10;

cv::Point centreOf(const std::vector<cv::Point>& contour) {
    const cv::Rect r = cv::boundingRect(contour);
    return {(r.x + (r.x + r.width)) / 2, (r.y + (r.y + r.height)) / 2};
}

bool severalCentres(const std::vector<cv::Point>& centres) {
    for (const cv::Point& c : centres)
        if (c != centres.front()) return true;
    return false;
}

// Two blobs in the light's colour: the light is where the masked picture is
// brightest. Small blobs count here although they are no candidates.
cv::Point brightestSpot(LightFinder& f, const cv::Mat& square) {
    // A masked copy into a reused buffer leaves the last frame's pixels
    // wherever the mask is clear.
    f.masked.create(square.size(), square.type());
    f.masked.setTo(cv::Scalar::all(0));
    cv::bitwise_and(square, square, f.masked, f.mask);
    cv::cvtColor(f.masked, f.grey, cv::COLOR_BGR2GRAY);
    cv::GaussianBlur(f.grey, f.blurred, cv::Size(5, 5), 0);
    cv::Point brightest;
    cv::minMaxLoc(f.blurred, nullptr, nullptr, nullptr, &brightest);
    return brightest;
}

// The candidate of the contours found; nullopt with `several` set when more
// than one distinct centre calls for the brightness search.
Light candidate(LightFinder& f, bool& several) {
    f.contourpts.clear();
    for (const auto& contour : f.contours)
        if (cv::contourArea(contour) > minArea) f.contourpts.push_back(centreOf(contour));
    several = severalCentres(f.contourpts);
    if (f.contourpts.empty() || several) return std::nullopt;
    return f.contourpts.back();
}

Light plainFindLight(LightFinder& f, const cv::Mat& frame, const cv::Mat& mat, const store::MaskParams& maskparams) {
    calibrate::warpFrame(frame, mat, f.warped);
    return lightInSquare(f, f.warped, maskparams);
}

Light fastFindLight(LightFinder& f, const cv::Mat& frame) {
    const cv::Rect box = f.fast.maskOf(frame, f.mask);
    f.contours.clear();
    if (!box.empty())
        cv::findContours(f.mask(box), f.contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE, box.tl());
    bool several = false;
    const Light pts = candidate(f, several);
    if (several) return brightestInBox(f.fast, frame, f.mask, box);
    return pts;
}

// Exactness was shown only against one OpenCV build, so every run shows it
// again on its first frame before trusting the tuned search.
Light prepareAndCompare(LightFinder& f, const cv::Mat& frame, const cv::Mat& mat,
                        const store::MaskParams& maskparams) {
    f.fast.choice = FastSearch::Choice::plain;
    if (!f.fast.prepare(frame, mat, maskparams)) {
        std::cerr << "Corvana: the fast light search takes 8-bit BGR frames only; this run uses the plain OpenCV "
                     "sequence.\n";
        return plainFindLight(f, frame, mat, maskparams);
    }
    const Light fast = fastFindLight(f, frame);
    const cv::Mat fastResultMask = f.mask.clone();
    const Light plain = plainFindLight(f, frame, mat, maskparams);
    if (fast == plain && cv::countNonZero(fastResultMask != f.mask) == 0)
        f.fast.choice = FastSearch::Choice::fast;
    else
        std::cerr << "Corvana: the fast light search differs from OpenCV on the first frame; this run uses the "
                     "plain OpenCV sequence.\n";
    return plain;
}

}  // namespace

Light lightInSquare(LightFinder& f, const cv::Mat& square, const store::MaskParams& maskparams) {
    f.fast.forgetMask();
    cv::cvtColor(square, f.hsv, cv::COLOR_BGR2HSV);
    calibrate::colourMask(f.hsv, maskparams, f.mask, f.maskPart);
    cv::findContours(f.mask, f.contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    bool several = false;
    const Light light = candidate(f, several);
    if (several) return brightestSpot(f, square);
    return light;
}

Light findLight(LightFinder& f, const cv::Mat& frame, const cv::Mat& mat, const store::MaskParams& maskparams) {
    if (!f.fast.preparedFor(frame, mat, maskparams)) return prepareAndCompare(f, frame, mat, maskparams);
    if (f.fast.choice == FastSearch::Choice::fast) return fastFindLight(f, frame);
    return plainFindLight(f, frame, mat, maskparams);
}

}  // namespace track
