// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up pass over a 100 MB settings file of line breaks: judged from
// its first 64 KB, copied aside as the backup and replaced, instead of being
// split into a hundred million lines.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "store/folder.h"
#include "store/settings.h"

namespace fs = std::filesystem;

namespace {

void BM_RepairHugeSettings(benchmark::State& state) {
    const fs::path previous = fs::current_path();
    std::string folder = (fs::temp_directory_path() / "corvana-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    fs::create_directories(fs::path(folder) / "data" / "src");
    fs::current_path(folder);
    store::setConfigDir("data/src");
    const std::string megabyte(1 << 20, '\n');
    std::size_t repairs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            std::ofstream huge("data/src/settings.txt", std::ios::binary | std::ios::trunc);
            for (int i = 0; i < 100; ++i) huge << megabyte;
        }
        state.ResumeTiming();
        repairs += store::validateFiles(1920, 1080).repairs.size();
    }
    state.counters["repairs"] = static_cast<double>(repairs);
    store::setConfigDir("");
    fs::current_path(previous);
    fs::remove_all(folder);
}
BENCHMARK(BM_RepairHugeSettings)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
