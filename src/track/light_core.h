// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>
#include <cstdint>

#include <opencv2/core/mat.hpp>

namespace track {

// A light bright enough for the camera is white in its middle (every channel
// clipped or nearly) and keeps its colour only in a halo. These are the
// pixels of such a middle: near full brightness, and too pale to be any
// interface colour.
constexpr int coreBrightest = 230;  // the largest channel at least this
constexpr int coreFaintest = 160;   // and the smallest at least this

inline bool corePixel(const uint8_t bgr[3]) {
    const int lo = std::min({bgr[0], bgr[1], bgr[2]}), hi = std::max({bgr[0], bgr[1], bgr[2]});
    return hi >= coreBrightest && lo >= coreFaintest;
}

// The white middle found within one blob's box.
struct Core {
    int area = 0;
    cv::Rect box;  // square pixels

    // A few stray pale pixels, a thin line or scattered text are no core.
    bool real() const;
};

// The core pixels of `pixels`, a BGR (or BGRA) picture of the blob's box placed at
// `at` on the square.
Core coreOf(const cv::Mat& pixels, cv::Point at);

}  // namespace track
