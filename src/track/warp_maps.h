// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

#include <opencv2/core/mat.hpp>

namespace track {

// Where warpPerspective samples the frame for every pixel of the working
// square, worked out once per run in the same fixed-point form it uses
// itself: source pixel (x, y) plus a 5-bit fraction in each direction.
struct WarpMaps {
    cv::Size frameSize;
    size_t frameStep = 0;
    cv::Mat sourceXY;   // CV_16SC2: the top-left pixel of the 2 x 2 that is blended
    cv::Mat fractions;  // CV_16UC1: fraction of y times 32 plus fraction of x
    cv::Mat offsets;    // CV_32SC1: byte offset of that pixel in a frame of frameStep bytes a row
    // Per row of the square, the run [begin, end) of pixels whose 2 x 2 lies
    // wholly inside the frame and whose reads may take four bytes per pixel;
    // every other pixel takes the careful path that blends in the black border.
    std::vector<int> innerBegin, innerEnd;
};

WarpMaps buildWarpMaps(const cv::Mat& mat, cv::Size frameSize, size_t frameStep, cv::Size squareSize);

// One channel value of the warped picture for any pixel, border included:
// outside the frame counts as black, as warpPerspective's constant border.
inline int blend(int topLeft, int topRight, int bottomLeft, int bottomRight, int fraction) {
    const int fx = fraction & 31, fy = fraction >> 5;
    const int top = (32 - fx) * topLeft + fx * topRight;
    const int bottom = (32 - fx) * bottomLeft + fx * bottomRight;
    return ((32 - fy) * top + fy * bottom + 512) >> 10;
}

// The warped colour (B, G, R) of square pixel (x, y), border included.
void warpedPixel(const cv::Mat& frame, const WarpMaps& maps, int x, int y, uint8_t bgr[3]);

// The same as one word: blue, green << 8, red << 16.
inline uint32_t warpedColour(const cv::Mat& frame, const WarpMaps& maps, int x, int y) {
    uint8_t bgr[3];
    warpedPixel(frame, maps, x, y, bgr);
    return bgr[0] | bgr[1] << 8 | static_cast<uint32_t>(bgr[2]) << 16;
}

}  // namespace track
