// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track/fast_search.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include <opencv2/imgproc.hpp>

#include "calibrate/warp.h"
#include "track/light_core.h"

namespace track {

bool FastSearch::preparedFor(const cv::Mat& frame, const cv::Mat& mat, const store::MaskParams& bounds) const {
    return choice != Choice::unprepared && frame.size() == preparedFrameSize && frame.step == preparedFrameStep && bounds == preparedBounds &&
           mat.type() == preparedMat.type() && mat.size() == preparedMat.size() && mat.isContinuous() &&
           std::memcmp(mat.data, preparedMat.data, mat.total() * mat.elemSize()) == 0;
}

bool FastSearch::prepare(const cv::Mat& frame, const cv::Mat& mat, const store::MaskParams& bounds) {
    preparedMat = mat.clone();
    preparedBounds = bounds;
    preparedFrameSize = frame.size();
    preparedFrameStep = frame.step;
    // Source coordinates are kept in 16 bits, as warpPerspective keeps them.
    if (frame.type() != CV_8UC3 || frame.cols >= 32767 || frame.rows >= 32767) return false;
    const cv::Size square(calibrate::squareSide, calibrate::squareSide);
    maps = buildWarpMaps(mat, frame.size(), frame.step, square);
    table = rangeTableFor(bounds);
    skip = buildTileSkip(maps, *table);
    maskedStore.create(square, CV_8UC3);
    greyStore.create(square, CV_8UC1);
    blurredStore.create(square, CV_8UC1);
    blobStore.create(square, CV_8UC4);
    return true;
}

cv::Rect FastSearch::maskOf(const cv::Mat& frame, cv::Mat& mask) {
    if (!skipTiles) forgetMask();
    return fastMask(frame, maps, *table, mask, kernel, skipTiles ? &skip : nullptr);
}

cv::Mat warpedBox(FastSearch& fast, const cv::Mat& frame, cv::Rect box) {
    cv::Mat pixels(box.size(), CV_8UC4, fast.blobStore.data);
    for (int y = 0; y < box.height; ++y)
        warpedColours(frame, fast.maps, box.y + y, box.x, box.br().x, pixels.ptr<uint32_t>(y), fast.kernel);
    return pixels;
}

bool mayHoldCore(const FastSearch& fast, const cv::Mat& frame, cv::Rect box) {
    // The square's box is a four-sided figure on the frame, whose corners
    // bound it; one pixel more each way for rounding, and one for the 2 x 2
    // each pixel blends.
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    for (const cv::Point corner : {box.tl(), cv::Point(box.br().x - 1, box.y), cv::Point(box.x, box.br().y - 1),
                                   cv::Point(box.br().x - 1, box.br().y - 1)}) {
        const int16_t* xy = fast.maps.sourceXY.ptr<int16_t>(corner.y) + 2 * corner.x;
        left = std::min<int>(left, xy[0]), right = std::max<int>(right, xy[0]);
        top = std::min<int>(top, xy[1]), bottom = std::max<int>(bottom, xy[1]);
    }
    const cv::Rect read = cv::Rect(left - 1, top - 1, right - left + 4, bottom - top + 4) &
                          cv::Rect({0, 0}, frame.size());
    // A blended channel is no larger than the largest it blends, and black
    // beyond the frame only lowers it.
    uint8_t largest[3] = {0, 0, 0};
    for (int y = read.y; y < read.br().y; ++y) {
        const uint8_t* p = frame.ptr<uint8_t>(y) + 3 * read.x;
        for (int x = 0; x < read.width; ++x, p += 3)
            for (int c = 0; c < 3; ++c) largest[c] = std::max(largest[c], p[c]);
    }
    return std::min({largest[0], largest[1], largest[2]}) >= coreFaintest &&
           std::max({largest[0], largest[1], largest[2]}) >= coreBrightest;
}

cv::Point brightestInBox(FastSearch& fast, const cv::Mat& frame, const cv::Mat& mask, cv::Rect box) {
    const cv::Rect square({0, 0}, mask.size());
    const cv::Rect nonzero = cv::Rect(box.x - 2, box.y - 2, box.width + 4, box.height + 4) & square;
    const cv::Rect read = cv::Rect(box.x - 4, box.y - 4, box.width + 8, box.height + 8) & square;
    // Headers over the stores, not views into a square-sized picture:
    // GaussianBlur takes its exact fixed-point path only for whole pictures.
    cv::Mat masked(read.size(), CV_8UC3, fast.maskedStore.data);
    cv::Mat grey(read.size(), CV_8UC1, fast.greyStore.data);
    cv::Mat blurred(read.size(), CV_8UC1, fast.blurredStore.data);
    masked.setTo(cv::Scalar::all(0));
    for (int y = box.y; y < box.y + box.height; ++y) {
        const uint8_t* passes = mask.ptr<uint8_t>(y);
        uint8_t* out = masked.ptr<uint8_t>(y - read.y);
        for (int x = box.x; x < box.x + box.width; ++x)
            if (passes[x]) warpedPixel(frame, fast.maps, x, y, out + 3 * (x - read.x));
    }
    cv::cvtColor(masked, grey, cv::COLOR_BGR2GRAY);
    cv::GaussianBlur(grey, blurred, cv::Size(5, 5), 0);
    double brightest = 0;
    cv::Point at;
    cv::minMaxLoc(blurred(nonzero - read.tl()), nullptr, &brightest, nullptr, &at);
    // An all-black square: minMaxLoc over the square names its first pixel.
    if (brightest == 0) return {0, 0};
    return at + nonzero.tl();
}

}  // namespace track
