// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track/warp_maps.h"

#include <algorithm>
#include <climits>

#include <opencv2/core.hpp>

namespace track {
namespace {

// warpPerspective splits the square into blocks 64 pixels wide and starts
// each block's coordinates afresh from its left edge; doing the same keeps
// every rounding step identical.
constexpr int blockWidth = 64;
// Coordinates are carried in 1/32 of a pixel. The two weights in each direction then add up to 32
// and their products to 1024, which is why blend ends by shifting right by 10.
constexpr int fractionBits = 5;
constexpr int fractionSteps = 1 << fractionBits;

// Takes m as the nine numbers of the square-to-frame matrix, row by row, and fills one row: width
// pairs in xy and width values in fraction.
void mapRow(const double* m, int y, int width, int16_t* xy, uint16_t* fraction) {
    for (int x = 0; x < width; x += blockWidth) {
        const int bw = std::min(blockWidth, width - x);
        const double X0 = m[0] * x + m[1] * y + m[2];
        const double Y0 = m[3] * x + m[4] * y + m[5];
        const double W0 = m[6] * x + m[7] * y + m[8];
        for (int x1 = 0; x1 < bw; ++x1) {
            double W = W0 + m[6] * x1;
            // A zero W has no point in the frame; the coordinates then become 0 instead of a
            // division by zero.
            W = W ? fractionSteps / W : 0;
            // Clamped while still a double, because saturate_cast from double to int only rounds
            // and does not limit the range.
            const double fX = std::max(double(INT_MIN), std::min(double(INT_MAX), (X0 + m[0] * x1) * W));
            const double fY = std::max(double(INT_MIN), std::min(double(INT_MAX), (Y0 + m[3] * x1) * W));
            const int X = cv::saturate_cast<int>(fX);
            const int Y = cv::saturate_cast<int>(fY);
            const int at = x + x1;
            // The shift rounds down for negative values too, so pixel and fraction still add up: X
            // = -5 gives pixel -1 and fraction 27, and -1 + 27/32 is -5/32.
            xy[2 * at] = cv::saturate_cast<int16_t>(X >> fractionBits);
            xy[2 * at + 1] = cv::saturate_cast<int16_t>(Y >> fractionBits);
            // Y = 40 and X = 70 leave 8 and 6, packed as 8 * 32 + 6 = 262; blend gets them back
            // with >> 5 and & 31.
            fraction[at] = static_cast<uint16_t>((Y & (fractionSteps - 1)) * fractionSteps + (X & (fractionSteps - 1)));
        }
    }
}

// Four-byte reads at the right-hand pixel of the 2 x 2 run one byte past it,
// which at the frame's very last pixel would leave the frame's memory.
bool inner(int sx, int sy, cv::Size frame) {
    // In a 640 x 480 frame sx may reach 638 and sy 478, but not both at once.
    return sx >= 0 && sy >= 0 && sx < frame.width - 1 && sy < frame.height - 1 &&
           !(sx == frame.width - 2 && sy == frame.height - 2);
}

}  // namespace

// Here mat leads from the frame to the square and is inverted, since each square pixel asks where
// it comes from. The offsets hold only for frames whose rows are frameStep bytes apart.
WarpMaps buildWarpMaps(const cv::Mat& mat, cv::Size frameSize, size_t frameStep, cv::Size squareSize) {
    cv::Mat inverse;
    mat.convertTo(inverse, CV_64F);
    cv::invert(inverse, inverse);
    const double* m = inverse.ptr<double>();

    WarpMaps maps;
    maps.frameSize = frameSize;
    maps.frameStep = frameStep;
    maps.sourceXY.create(squareSize, CV_16SC2);
    maps.fractions.create(squareSize, CV_16UC1);
    maps.offsets.create(squareSize, CV_32SC1);
    maps.innerBegin.assign(squareSize.height, 0);
    maps.innerEnd.assign(squareSize.height, 0);
    for (int y = 0; y < squareSize.height; ++y) {
        int16_t* xy = maps.sourceXY.ptr<int16_t>(y);
        mapRow(m, y, squareSize.width, xy, maps.fractions.ptr<uint16_t>(y));
        // Only the first unbroken run is kept; a later pixel that would pass falls to the careful
        // path, which gives the same colour. A row with no such pixel gets begin = end = width, an
        // empty run.
        int x = 0;
        while (x < squareSize.width && !inner(xy[2 * x], xy[2 * x + 1], frameSize)) ++x;
        maps.innerBegin[y] = x;
        while (x < squareSize.width && inner(xy[2 * x], xy[2 * x + 1], frameSize)) ++x;
        maps.innerEnd[y] = x;
        // Filled for the whole row, but an offset points at a real pixel only where the source
        // lies in the frame. With a step of 1920, source pixel (10, 2) is at 2 * 1920 + 3 * 10 =
        // 3870.
        int32_t* offset = maps.offsets.ptr<int32_t>(y);
        for (x = 0; x < squareSize.width; ++x)
            offset[x] = static_cast<int32_t>(xy[2 * x + 1] * static_cast<long long>(frameStep) + 3 * xy[2 * x]);
    }
    return maps;
}

// Expects a frame of three bytes per pixel with the size the maps were built for. It addresses
// rows through the frame itself, so it does not depend on the stored offsets.
void warpedPixel(const cv::Mat& frame, const WarpMaps& maps, int x, int y, uint8_t bgr[3]) {
    const int16_t* xy = maps.sourceXY.ptr<int16_t>(y) + 2 * x;
    const int fraction = maps.fractions.ptr<uint16_t>(y)[x];
    const int sx = xy[0], sy = xy[1];
    if (x >= maps.innerBegin[y] && x < maps.innerEnd[y]) {
        const uint8_t* tl = frame.ptr<uint8_t>(sy) + 3 * sx;
        const uint8_t* bl = tl + frame.step;
        for (int c = 0; c < 3; ++c) bgr[c] = static_cast<uint8_t>(blend(tl[c], tl[c + 3], bl[c], bl[c + 3], fraction));
        return;
    }
    static const uint8_t black[3] = {0, 0, 0};
    // Each of the four pixels is checked by itself: at sx = -1 the left two are black and the
    // right two come from column 0, so the edge fades into the border.
    const auto at = [&](int px, int py) {
        return px >= 0 && py >= 0 && px < frame.cols && py < frame.rows ? frame.ptr<uint8_t>(py) + 3 * px : black;
    };
    const uint8_t* tl = at(sx, sy);
    const uint8_t* tr = at(sx + 1, sy);
    const uint8_t* bl = at(sx, sy + 1);
    const uint8_t* br = at(sx + 1, sy + 1);
    for (int c = 0; c < 3; ++c) bgr[c] = static_cast<uint8_t>(blend(tl[c], tr[c], bl[c], br[c], fraction));
}

}  // namespace track
