// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track/light_finder.h"

#include <iostream>

#include <opencv2/imgproc.hpp>

#include "calibrate/colour_range.h"
#include "calibrate/warp.h"
#include "track/light_core.h"

namespace track {
namespace {

// Blobs this small or smaller are noise, not the light.
constexpr double minArea = 10;
// Pieces of a light's halo this close to the piece with the largest core
// are the same light.
constexpr int joinMargin = 6;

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
cv::Point brightestSpot(LightFinder& f, const cv::Mat& square, const cv::Mat& mask) {
    // A masked copy into a reused buffer leaves the last frame's pixels
    // wherever the mask is clear.
    f.masked.create(square.size(), square.type());
    f.masked.setTo(cv::Scalar::all(0));
    cv::bitwise_and(square, square, f.masked, mask);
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

// The search with the core, on a colour mask whose set pixels, and the
// screen's counts, lie within region. pixelsOf gives the warped pixels of a
// box; mayHoldCore is false for a box that cannot hold a core pixel, which
// is then not warped; brightestIn the brightness search over f.lit within a
// box.
template <typename PixelsOf, typename MayHoldCore, typename BrightestIn>
Light coreSearch(LightFinder& f, cv::Rect region, PixelsOf pixelsOf, MayHoldCore mayHoldCore,
                 BrightestIn brightestIn) {
    const cv::Rect box = f.screen.pass(f.mask, region, f.lit);
    f.contours.clear();
    if (!box.empty())
        cv::findContours(f.lit(box), f.contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE, box.tl());
    f.contourpts.clear();
    f.blobs.clear();
    for (const auto& contour : f.contours) {
        if (cv::contourArea(contour) <= minArea) continue;
        const cv::Rect r = cv::boundingRect(contour);
        if (f.screen.fringe(f.lit, r)) continue;
        f.blobs.push_back(r);
        f.contourpts.push_back(centreOf(contour));
    }
    Core best;
    size_t cored = f.blobs.size();
    for (size_t i = 0; i < f.blobs.size(); ++i) {
        if (!mayHoldCore(f.blobs[i])) continue;
        const Core core = coreOf(pixelsOf(f.blobs[i]), f.blobs[i].tl());
        if (core.real() && core.area > best.area) best = core, cored = i;
    }
    Light light;
    cv::Rect blob;
    if (cored < f.blobs.size()) {
        // Bloom and compression cut the halo into pieces, each holding a
        // share of the core: the pieces that meet the chosen one join it.
        blob = f.blobs[cored];
        const cv::Rect near(blob.x - joinMargin, blob.y - joinMargin, blob.width + 2 * joinMargin,
                            blob.height + 2 * joinMargin);
        for (const cv::Rect& r : f.blobs)
            if ((r & near).area() > 0) blob |= r;
        // A blob that joined no other has the core already found in it.
        const cv::Rect r = blob == f.blobs[cored] ? best.box : coreOf(pixelsOf(blob), blob.tl()).box;
        light = cv::Point((r.x + (r.x + r.width)) / 2, (r.y + (r.y + r.height)) / 2);
    } else if (severalCentres(f.contourpts)) {
        light = brightestIn(box);
        for (const cv::Rect& r : f.blobs)
            if (r.contains(*light)) blob = r;
    } else if (!f.contourpts.empty()) {
        light = f.contourpts.back();
        blob = f.blobs.back();
    }
    f.screen.noteLight(light, blob);
    return light;
}

Light plainFindLight(LightFinder& f, const cv::Mat& frame, const cv::Mat& mat, const store::MaskParams& maskparams) {
    calibrate::warpFrame(frame, mat, f.warped);
    return lightInSquare(f, f.warped, maskparams);
}

Light fastFindLight(LightFinder& f, const cv::Mat& frame) {
    const cv::Rect box = f.fast.maskOf(frame, f.mask);
    if (f.core)
        return coreSearch(
            f, box | f.screen.counted, [&](cv::Rect r) { return warpedBox(f.fast, frame, r); },
            [&](cv::Rect r) { return mayHoldCore(f.fast, frame, r); },
            [&](cv::Rect within) { return brightestInBox(f.fast, frame, f.lit, within); });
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
    // Counts made on another square, or for other bounds, mean nothing here.
    f.screen.forget();
    if (!f.fast.prepare(frame, mat, maskparams)) {
        std::cerr << "Corvana: the fast light search takes 8-bit BGR frames only; this run uses the plain OpenCV "
                     "sequence.\n";
        return plainFindLight(f, frame, mat, maskparams);
    }
    // Both searches learn the screen's colours from this frame: the plain one
    // starts from what the fast one started from.
    ScreenColours before = f.screen;
    before.stayed = f.screen.stayed.clone();
    const Light fast = fastFindLight(f, frame);
    const cv::Mat fastResultMask = f.mask.clone();
    f.screen = before;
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
    if (f.core)
        return coreSearch(
            f, cv::Rect({0, 0}, square.size()), [&](cv::Rect r) { return square(r); }, [](cv::Rect) { return true; },
            [&](cv::Rect) { return brightestSpot(f, square, f.lit); });
    cv::findContours(f.mask, f.contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    bool several = false;
    const Light light = candidate(f, several);
    if (several) return brightestSpot(f, square, f.mask);
    return light;
}

Light findLight(LightFinder& f, const cv::Mat& frame, const cv::Mat& mat, const store::MaskParams& maskparams) {
    if (!f.fast.preparedFor(frame, mat, maskparams)) return prepareAndCompare(f, frame, mat, maskparams);
    if (f.fast.choice == FastSearch::Choice::fast) return fastFindLight(f, frame);
    return plainFindLight(f, frame, mat, maskparams);
}

}  // namespace track
