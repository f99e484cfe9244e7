// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <opencv2/core/mat.hpp>

#include "track/hold.h"

namespace track {

// The desktop's own colours in the light's range: a selection bar, a blue
// window, a logo. They stay where they are, so a pixel of the square that
// has been in range for screenFrames frames is taken for the screen's and
// left out of the search. That is three times the 20 frames the hold
// gesture needs (two seconds at 30 frames a second), so a light held still
// for it is still found. Each frame out of range takes back a quarter of a
// frame in: a colour at the edge of the range, which noise and compression
// put in and out of it from frame to frame, is learnt too, only later (in
// 160 frames when it is in half of them), while a pixel a moving light
// passed over is soon forgotten. A learnt pixel counts on past the screen's
// count, to 255: one that noise puts out of range for a frame stays the
// screen's instead of lighting up as a speck in the next. The light the
// search follows, once it has travelled on the square, is learnt only at one
// frame in heldLightPace: a light held still after moving stays found for
// sixteen seconds.
struct ScreenColours {
    static constexpr int screenFrames = 60;
    static constexpr int stepIn = 4;  // a frame in range counts this; one out, 1
    static constexpr int screenCount = stepIn * screenFrames;
    static constexpr int heldLightPace = 8;
    // How far a light must travel from where it was first seen before it
    // counts as a light that moves; a still blob's centre wavers less.
    static constexpr double travel = 15;

    // Where a screen colour meets another, compression and noise blend the
    // two into a fringe that is in range now and then: a blob lying mostly
    // within this many pixels of the screen's colours is such a fringe.
    static constexpr int fringeReach = 6;

    cv::Mat stayed;     // CV_8UC1 on the square: stepIn a frame in range less 1 a frame out, 0 to 255
    cv::Rect counted;   // stayed is zero outside it
    long long frames = 0;
    cv::Rect heldLight;  // learnt slowly in the next frame
    std::optional<cv::Rect> lastLight;
    cv::Point streakStart;
    bool travelled = false;
    // Kept for the run: one row of the screen's pixels around a blob, and
    // per row whether each of the blob's columns has one near.
    std::vector<uint8_t> screenRow, nearInRow;

    void forget();
    // The pixels of `colour` within `region` that are not the screen's, into
    // `lit` (within region; the rest of lit is left as it was), and learns
    // from this frame. Every set pixel of colour must lie within region, and
    // so must `counted`. Returns the box around lit's set pixels.
    cv::Rect pass(const cv::Mat& colour, cv::Rect region, cv::Mat& lit);
    // Whether the blob in box `blob` of lit lies three quarters or more
    // within fringeReach of the screen's colours.
    bool fringe(const cv::Mat& lit, cv::Rect blob);
    // The blob the search took for the light this frame (its box), if any.
    void noteLight(const Light& light, cv::Rect blob);
};

}  // namespace track
