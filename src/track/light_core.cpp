// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track/light_core.h"

#include <algorithm>
#include <climits>

namespace track {
namespace {

constexpr int fewestPixels = 3;
// A round middle fills about three quarters of its box, a letter or a line
// of text much less, and a strip along a white window is long and thin.
constexpr int longestSide = 3;  // times the shorter
constexpr int fillQuarters = 1; // of the box at least

}  // namespace

bool Core::real() const {
    if (area < fewestPixels) return false;
    const int lo = std::min(box.width, box.height), hi = std::max(box.width, box.height);
    return hi <= longestSide * lo && 4 * area >= fillQuarters * box.area();
}

Core coreOf(const cv::Mat& pixels, cv::Point at) {
    // A camera may give BGRA; the fourth channel is no colour.
    const int channels = pixels.channels();
    CV_Assert(pixels.depth() == CV_8U && (channels == 3 || channels == 4));
    Core core;
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
    for (int y = 0; y < pixels.rows; ++y) {
        const uint8_t* p = pixels.ptr<uint8_t>(y);
        for (int x = 0; x < pixels.cols; ++x, p += channels) {
            if (!corePixel(p)) continue;
            ++core.area;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (core.area) core.box = cv::Rect(left + at.x, top + at.y, right - left + 1, bottom - top + 1);
    return core;
}

}  // namespace track
