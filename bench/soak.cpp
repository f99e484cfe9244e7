// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A long tracking run without camera or display: synthetic frames through the
// light finder and the pointer step, with a mouse and a sound player that only
// count, so that nothing of the harness itself grows. The light moves, holds
// still long enough to switch the mode, and vanishes for a while, over and
// over. Resident memory is read before the first frame and after the last;
// a run that keeps anything per frame grows far beyond the 1 MB allowed.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "calibrate/warp.h"
#include "platform/mouse.h"
#include "platform/sound.h"
#include "track/light_finder.h"
#include "track/pointer.h"

namespace {

constexpr int soakFrames = 30000;
const store::MaskParams blueLight{{100, 50, 20}, {130, 255, 255}};

struct CountingMouse : platform::Mouse {
    std::atomic<long> calls{0};
    void move(double, double) override { ++calls; }
    void press() override { ++calls; }
    void release() override { ++calls; }
    void drag(double, double, double, double) override { ++calls; }
    void click(platform::Button) override { ++calls; }
};

struct CountingSound : platform::Sound {
    std::atomic<long> cues{0};
    void play(const std::string&) override { ++cues; }
};

long residentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// One cycle of 100 frames: 50 of a moving light, 25 of a still one (a mode
// switch after 20), 25 without light.
std::vector<cv::Mat> cycleFrames(cv::Size size) {
    std::vector<cv::Mat> frames;
    for (int i = 0; i < 100; ++i) {
        cv::Mat frame(size, CV_8UC3, cv::Scalar(30, 30, 30));
        if (i < 75) {
            const cv::Point at = i < 50 ? cv::Point(120 + i * 8, 140 + (i % 7) * 20) : cv::Point(320, 240);
            cv::circle(frame, at, 8, cv::Scalar(255, 80, 40), cv::FILLED);
        }
        frames.push_back(frame);
    }
    return frames;
}

void BM_SoakTracking(benchmark::State& state) {
    const cv::Size size(640, 480);
    const std::vector<cv::Mat> frames = cycleFrames(size);
    const cv::Mat mat = calibrate::warpImage({{40, 30}, {600, 30}, {40, 450}, {600, 450}});
    const auto counted = std::make_shared<CountingMouse>();
    const auto sound = std::make_shared<CountingSound>();
    platform::Devices devices;
    devices.mouse = counted;
    devices.sound = sound;

    long before = 0, after = 0;
    for (auto _ : state) {
        track::LightFinder finder;
        track::PointerState pointer;
        // Warmed up first, so the buffers kept for the run are counted at
        // the start and only growth shows.
        for (int i = 0; i < 200; ++i)
            track::pointerStep(pointer, devices,
                               track::findLight(finder, frames[i % frames.size()], mat, blueLight), 1920, 1080, {0, 0});
        before = residentKb();
        for (int i = 0; i < soakFrames; ++i)
            track::pointerStep(pointer, devices,
                               track::findLight(finder, frames[i % frames.size()], mat, blueLight), 1920, 1080, {0, 0});
        after = residentKb();
    }
    std::printf("soak: %d frames, resident %ld kB at the start, %ld kB at the end, growth %ld kB; "
                "%ld mouse calls, %ld cues\n",
                soakFrames, before, after, after - before, counted->calls.load(), sound->cues.load());
    state.counters["rss_start_kB"] = static_cast<double>(before);
    state.counters["rss_end_kB"] = static_cast<double>(after);
    state.counters["growth_kB"] = static_cast<double>(after - before);
    state.counters["cues"] = static_cast<double>(sound->cues.load());
}
BENCHMARK(BM_SoakTracking)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
