// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Memory of sound cues where the sound card cannot be opened: the program's
// one player, which opens the output once and remembers its failure, against
// a fresh player per cue, which loads and unloads the output driver each time.
// Run from the source tree, where data/sound holds the cues.
#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <string>

#include "platform/assets.h"
#include "platform/mpg123_sound.h"
#include "platform/paths.h"
#include "base/failure.h"
#include "track/pointer.h"

namespace {

constexpr int cueCount = 200;

long residentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Plays cueCount cues and reports the growth of resident memory per cue.
void measureCues(benchmark::State& state, const std::function<void()>& cue) {
    long before = 0, after = 0, failures = 0;
    const auto play = [&] {
        try {
            cue();
        } catch (const base::Failure&) {
            ++failures;
        }
    };
    for (auto _ : state) {
        play();  // the first cue loads what every later one shares
        before = residentKb();
        for (int i = 0; i < cueCount; ++i) play();
        after = residentKb();
    }
    state.counters["failed_cues"] = static_cast<double>(failures);
    state.counters["growth_kB_per_cue"] = static_cast<double>(after - before) / cueCount;
}

void BM_CuesOnOnePlayer(benchmark::State& state) {
    platform::Mpg123Sound player("alsa", "");
    measureCues(state, [&] { player.play(platform::assetPath(platform::assets::drawingCue)); });
}
BENCHMARK(BM_CuesOnOnePlayer)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CuesOnAFreshPlayerEach(benchmark::State& state) {
    measureCues(state, [] { platform::Mpg123Sound("alsa", "").play(platform::assetPath(platform::assets::drawingCue)); });
}
BENCHMARK(BM_CuesOnAFreshPlayerEach)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
