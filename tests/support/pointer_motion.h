// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "track/one_euro.h"

// The two motions a steady pointer is judged by, in screen pixels at 30
// frames a second, with the figures a user would notice.
struct StillFigures {
    double largestStep = 0;  // the largest move from one frame to the next
    double spread = 0;       // the farthest the pointer gets from where it rests on average
};

// A light resting at one spot whose position jitters by up to `jitter`
// pixels on each axis, for `frames` frames (a fixed seed); judged once the
// pointer has come to rest, after `settling` frames.
inline StillFigures stillLight(track::OneEuroParams params, double jitter, int frames, unsigned seed = 7,
                               int settling = 60) {
    std::mt19937 generator(seed);
    const auto noise = [&] { return jitter * (2.0 * generator() / double(std::mt19937::max()) - 1.0); };
    track::OneEuroPoint filter(params);
    std::vector<cv::Point2d> shown;
    for (int i = 0; i < frames; ++i) shown.push_back(filter.filter({640 + noise(), 360 + noise()}, i / 30.0));
    StillFigures figures;
    cv::Point2d rest;
    for (int i = settling; i < frames; ++i) rest += shown[i] / double(frames - settling);
    for (int i = settling; i < frames; ++i) {
        figures.largestStep = std::max(figures.largestStep, cv::norm(shown[i] - shown[i - 1]));
        figures.spread = std::max(figures.spread, cv::norm(shown[i] - rest));
    }
    return figures;
}

// How many frames the smoothed position trails a light crossing the screen at
// `speed` pixels a second, measured after one second of motion.
inline double lagFrames(track::OneEuroParams params, double speed) {
    track::OneEuroPoint filter(params);
    const int frames = 31;
    cv::Point2d shown;
    for (int i = 0; i < frames; ++i) shown = filter.filter({speed * i / 30.0, 360}, i / 30.0);
    const double truth = speed * (frames - 1) / 30.0;
    return (truth - shown.x) / (speed / 30.0);
}
