// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The steady pointer's two figures at several steadiness values: how far a
// resting light with 1.5 px of jitter moves the pointer (largest step from
// one frame to the next, and the wander over nine seconds), and how many
// frames the pointer trails a light crossing the screen at 1,000 px/s; the
// time is what the filter costs for one 30 fps frame of both axes.
#include <benchmark/benchmark.h>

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
    const StillFigures still = stillLight(params, 1.5, 300);
    state.counters["still_step_px"] = still.largestStep;
    state.counters["still_wander_px"] = still.wander;
    state.counters["lag_frames_at_1000px_s"] = lagFrames(params, 1000);
}
BENCHMARK(BM_SteadyPointer)->Arg(0)->Arg(25)->Arg(50)->Arg(75)->Arg(100);

}  // namespace
