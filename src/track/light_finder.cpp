#include "track/light_finder.h"

#include <opencv2/imgproc.hpp>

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

}  // namespace

Light lightInSquare(LightFinder& f, const cv::Mat& square, const store::MaskParams& maskparams) {
    const auto& lo = maskparams.lower;
    const auto& up = maskparams.upper;
    cv::cvtColor(square, f.hsv, cv::COLOR_BGR2HSV);
    cv::inRange(f.hsv, cv::Scalar(lo[0], lo[1], lo[2]), cv::Scalar(up[0], up[1], up[2]), f.mask);
    cv::findContours(f.mask, f.contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);

    f.contourpts.clear();
    for (const auto& contour : f.contours)
        if (cv::contourArea(contour) > minArea) f.contourpts.push_back(centreOf(contour));

    if (f.contourpts.empty()) return std::nullopt;
    if (severalCentres(f.contourpts)) return brightestSpot(f, square);
    return f.contourpts.back();
}

Light findLight(LightFinder& f, const cv::Mat& frame, const cv::Mat& mat,
                const store::MaskParams& maskparams) {
    calibrate::warpFrame(frame, mat, f.warped);
    return lightInSquare(f, f.warped, maskparams);
}

}  // namespace track
