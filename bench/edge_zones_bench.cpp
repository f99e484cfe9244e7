// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CPU time per frame of looking for the light beyond the screen's edges,
// which a run does in every frame without a light on the screen once an
// edge has an action, against the search on the screen that comes before it
// in the same frames.
#include <benchmark/benchmark.h>

#include <ctime>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "calibrate/warp.h"
#include "track/edge_zones.h"
#include "track/light_finder.h"

namespace {

const store::MaskParams blueLight{{100, 50, 20}, {130, 255, 255}};

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A dim grey display filling the middle of a 640 x 480 picture of a dark
// room, as the screen of a camera set up to see around it; every other frame
// has a light beyond the right edge, the rest none at all.
std::vector<cv::Mat> frames(const store::Corners& corners) {
    std::vector<cv::Mat> list;
    for (int i = 0; i < 16; ++i) {
        cv::Mat frame(480, 640, CV_8UC3, cv::Scalar::all(12));
        std::vector<cv::Point> outline = {corners[0], corners[1], corners[3], corners[2]};
        cv::fillConvexPoly(frame, outline, cv::Scalar::all(50));
        if (i % 2) {
            cv::circle(frame, {corners[1].x + 20, 200 + i * 5}, 8, cv::Scalar(230, 90, 40), cv::FILLED);
            cv::circle(frame, {corners[1].x + 20, 200 + i * 5}, 3, cv::Scalar(255, 200, 170), cv::FILLED);
        }
        list.push_back(frame);
    }
    return list;
}

void edgeZonesPerFrame(benchmark::State& state) {
    const store::Corners corners = {{140, 100}, {500, 96}, {136, 370}, {504, 376}};
    const cv::Mat mat = calibrate::warpImage(corners);
    const std::vector<cv::Mat> scene = frames(corners);
    track::LightFinder finder;
    track::findLight(finder, scene.front(), mat, blueLight);
    const std::array<bool, 4> all = {true, true, true, true};
    const track::EdgeZones zones =
        track::buildEdgeZones(mat, scene.front().size(), all, track::rangeTableFor(blueLight));
    for (size_t i = 0; i < scene.size(); ++i) {
        if (track::findLight(finder, scene[i], mat, blueLight)) state.SkipWithError("a light on the screen");
        const bool beyondRight = track::edgeOfLight(zones, scene[i]) == track::Edge::right;
        if (beyondRight != (i % 2 == 1)) state.SkipWithError("the light beyond the right edge is missed");
    }
    double screenMs = 0, zonesMs = 0;
    for (auto _ : state)
        for (const cv::Mat& frame : scene) {
            const double t0 = cpuMs();
            benchmark::DoNotOptimize(track::findLight(finder, frame, mat, blueLight));
            const double t1 = cpuMs();
            benchmark::DoNotOptimize(track::edgeOfLight(zones, frame));
            zonesMs += cpuMs() - t1;
            screenMs += t1 - t0;
        }
    const double count = static_cast<double>(state.iterations() * scene.size());
    size_t pixels = 0;
    for (const track::EdgeZones::Span& span : zones.spans) pixels += span.end - span.begin;
    state.counters["zone_pixels"] = static_cast<double>(pixels);
    state.counters["findLight_cpu_ms"] = screenMs / count;
    state.counters["edges_cpu_ms"] = zonesMs / count;
    state.counters["edges/findLight"] = zonesMs / screenMs;
}

}  // namespace

BENCHMARK(edgeZonesPerFrame)->Unit(benchmark::kMillisecond);
