// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include <opencv2/core/types.hpp>

namespace track {

// How strongly the 1-euro low-pass smooths: the cut-off in Hz at rest, how
// fast it rises with speed (per pixel a second), and the cut-off of the
// speed estimate itself.
struct OneEuroParams {
    double minCutoff = 1.0;
    double beta = 0.0;
    double speedCutoff = 1.0;
};

// One axis of the 1-euro filter (Casiez, Roussel and Vogel, CHI 2012): a
// first-order low-pass whose cut-off rises with the filtered speed, so that
// a resting light stays put and a moving one is followed closely.
class OneEuro {
public:
    explicit OneEuro(OneEuroParams params = {}) : params_(params) {}
    // The smoothed value of a sample taken at `seconds`. The first sample, and
    // one whose time does not move forward, passes unchanged apart from
    // keeping the last output.
    double filter(double value, double seconds);
    void reset();

private:
    OneEuroParams params_;
    std::optional<double> last_;
    double lastSpeed_ = 0;
    double lastSeconds_ = 0;
};

// Both axes of a pointer position.
class OneEuroPoint {
public:
    explicit OneEuroPoint(OneEuroParams params = {}) : x_(params), y_(params) {}
    cv::Point2d filter(cv::Point2d value, double seconds) { return {x_.filter(value.x, seconds), y_.filter(value.y, seconds)}; }
    void reset() {
        x_.reset();
        y_.reset();
    }

private:
    OneEuro x_, y_;
};

// The one "steadiness" a user sets, 0 (lightest) to 100 (steadiest), as
// filter parameters for positions in screen pixels; values outside are
// clamped.
OneEuroParams steadinessParams(int steadiness);

}  // namespace track
