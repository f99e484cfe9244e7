// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track/one_euro.h"

#include <algorithm>
#include <cmath>

namespace track {
namespace {

// The weight of the new sample in a first-order low-pass with this cut-off,
// sampled `interval` seconds after the last.
double smoothingFactor(double cutoff, double interval) {
    const double tau = 1.0 / (2.0 * M_PI * cutoff);
    return 1.0 / (1.0 + tau / interval);
}

}  // namespace

double OneEuro::filter(double value, double seconds) {
    if (!last_) {
        last_ = value;
        lastSpeed_ = 0;
        lastSeconds_ = seconds;
        return value;
    }
    const double interval = seconds - lastSeconds_;
    // A repeated or backward time stamp gives no speed to work with.
    if (interval <= 0) return *last_;
    lastSeconds_ = seconds;
    const double speed = (value - *last_) / interval;
    lastSpeed_ += smoothingFactor(params_.speedCutoff, interval) * (speed - lastSpeed_);
    const double cutoff = params_.minCutoff + params_.beta * std::abs(lastSpeed_);
    *last_ += smoothingFactor(cutoff, interval) * (value - *last_);
    return *last_;
}

void OneEuro::reset() { last_.reset(); }

OneEuroParams steadinessParams(int steadiness) {
    const double s = std::clamp(steadiness, 0, 100) / 100.0;
    // Steadier lowers the resting cut-off fiftyfold and calms the speed
    // estimate, so jitter alone cannot open the filter; the rise with speed
    // stays strong enough that a fast stroke is followed within a frame.
    OneEuroParams params;
    params.minCutoff = 2.0 * std::pow(0.02, s);
    params.beta = 0.007;
    params.speedCutoff = 1.0 - 0.7 * s;
    return params;
}

}  // namespace track
