// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The steady pointer's two figures at several steadiness values: how far a
// resting light with 1.5 px of jitter moves the pointer once it has come to
// rest (largest step from one frame to the next, farthest from where it
// rests, the worst of ten jitters over eight seconds), and how many
// frames the pointer trails a light crossing the screen at 1,000 px/s; the
// time is what the filter costs for one 30 fps frame of both axes.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "../tests/support/pointer_motion.h"

namespace {

void BM_SteadyPointer(benchmark::State& state) {
    const track::OneEuroParams params = track::steadinessParams(static_cast<int>(state.range(0)));
    track::OneEuroPoint filter(params);
    double seconds = 0;
    for (auto _ : state) {
        seconds += 1 / 30.0;
        benchmark::DoNotOptimize(filter.filter({640, 360}, seconds));
    }
    StillFigures worst;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        const StillFigures still = stillLight(params, 1.5, 300, seed);
        worst.largestStep = std::max(worst.largestStep, still.largestStep);
        worst.spread = std::max(worst.spread, still.spread);
    }
    state.counters["still_step_px"] = worst.largestStep;
    state.counters["still_spread_px"] = worst.spread;
    state.counters["lag_frames_at_1000px_s"] = lagFrames(params, 1000);
}
BENCHMARK(BM_SteadyPointer)->Arg(0)->Arg(25)->Arg(50)->Arg(75)->Arg(100);

}  // namespace
