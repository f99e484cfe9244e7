// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CPU time per frame of finding the light: the production findLight against
// the best plain OpenCV sequence and the careful one (bench/careful_plain.h),
// all on the same frames and checked to agree first. CPU time is the whole
// process's, so OpenCV's worker threads count.
#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "calibrate/warp.h"
#include "careful_plain.h"
#include "store/profile.h"
#include "track/fast_mask.h"
#include "track/light_finder.h"
#include "track/range_table.h"
#include "track/tile_skip.h"

namespace {

const store::MaskParams blueLight{{100, 50, 20}, {130, 255, 255}};
const cv::Size displaySize(1600, 900);

struct Scene {
    std::vector<cv::Mat> frames;
    cv::Mat mat;
};

// The display's corners in the camera picture: nearly square-on and a little
// askew, or seen from a camera turned `yawDegrees` about the vertical.
store::Corners displayCorners(cv::Size frame, double yawDegrees) {
    const int w = frame.width, h = frame.height;
    if (yawDegrees == 0)
        return {{w / 10, h / 8}, {w * 9 / 10, h / 10}, {w / 12, h * 7 / 8}, {w * 11 / 12, h * 9 / 10}};
    const double yaw = yawDegrees * CV_PI / 180, focal = w, distance = 2.2;
    store::Corners corners;
    for (const auto& [x, y] : {std::pair{-0.8, -0.45}, {0.8, -0.45}, {-0.8, 0.45}, {0.8, 0.45}}) {
        const double cx = x * std::cos(yaw), cz = distance + x * std::sin(yaw);
        corners.emplace_back(cvRound(w / 2 + focal * cx / cz), cvRound(h / 2 + focal * y / cz));
    }
    return corners;
}

// A dim grey display in a dark room with one or two blue lights moving across it;
// noisy frames add sensor noise (Gaussian, sigma 4) over everything.
Scene makeScene(cv::Size size, int lights, bool noisy, double yawDegrees) {
    const store::Corners corners = displayCorners(size, yawDegrees);
    const std::vector<cv::Point2f> display = {{0, 0}, {1600, 0}, {0, 900}, {1600, 900}};
    const std::vector<cv::Point2f> seen(corners.begin(), corners.end());
    const cv::Mat toCamera = cv::getPerspectiveTransform(display, seen);
    Scene scene{{}, calibrate::warpImage(corners)};
    cv::RNG rng(7);
    for (int i = 0; i < 16; ++i) {
        cv::Mat picture(displaySize, CV_8UC3, cv::Scalar::all(50));
        for (int light = 0; light < lights; ++light) {
            const cv::Point at(300 + (i * 61 + light * 500) % 1000, 250 + light * 300 + i * 7);
            cv::circle(picture, at, 22, cv::Scalar(230, 90, 40), cv::FILLED);
            cv::circle(picture, at, 8, cv::Scalar(255, 200, 170), cv::FILLED);
        }
        cv::Mat frame;
        cv::warpPerspective(picture, frame, toCamera, size, cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                            cv::Scalar::all(12));
        if (noisy) {
            cv::Mat noise(size, CV_16SC3);
            rng.fill(noise, cv::RNG::NORMAL, 0, 4);
            cv::Mat wide;
            frame.convertTo(wide, CV_16SC3);
            cv::Mat(wide + noise).convertTo(frame, CV_8UC3);
        }
        scene.frames.push_back(frame);
    }
    return scene;
}

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The three searches over the same frames, in one of three orders: each
// alone over the whole scene in turn, or frame by frame with findLight first,
// or frame by frame with findLight last. Whatever one search leaves in the
// CPU (caches, dirty upper register halves) then cannot favour one side only.
enum class Order { alone, findLightFirst, findLightLast };

void findLightPerFrame(benchmark::State& state) {
    const Scene scene = makeScene({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))},
                                  static_cast<int>(state.range(2)), state.range(3) != 0,
                                  static_cast<double>(state.range(4)));
    const auto order = static_cast<Order>(state.range(5));
    track::LightFinder finder;
    bench::CarefulPlainSearch careful;
    bench::BestPlainSearch best(scene.frames.front(), scene.mat);
    // The first call prepares the run and checks itself against OpenCV.
    track::findLight(finder, scene.frames.front(), scene.mat, blueLight);
    if (finder.fast.choice != track::FastSearch::Choice::fast) state.SkipWithError("the fast path was refused");
    for (const cv::Mat& frame : scene.frames) {
        const track::Light light = track::findLight(finder, frame, scene.mat, blueLight);
        if (best.find(frame, blueLight) != light || careful.find(frame, scene.mat, blueLight) != light ||
            cv::countNonZero(best.mask() != finder.mask) != 0)
            state.SkipWithError("the searches disagree");
    }
    double fastMs = 0, bestMs = 0, carefulMs = 0;
    const auto timed = [](double& total, auto&& search) {
        const double t0 = cpuMs();
        benchmark::DoNotOptimize(search());
        total += cpuMs() - t0;
    };
    const auto runFast = [&](const cv::Mat& f) { timed(fastMs, [&] { return track::findLight(finder, f, scene.mat, blueLight); }); };
    const auto runBest = [&](const cv::Mat& f) { timed(bestMs, [&] { return best.find(f, blueLight); }); };
    const auto runCareful = [&](const cv::Mat& f) { timed(carefulMs, [&] { return careful.find(f, scene.mat, blueLight); }); };
    for (auto _ : state) {
        if (order == Order::alone) {
            for (const cv::Mat& f : scene.frames) runFast(f);
            for (const cv::Mat& f : scene.frames) runBest(f);
            for (const cv::Mat& f : scene.frames) runCareful(f);
            continue;
        }
        for (const cv::Mat& f : scene.frames) {
            if (order == Order::findLightFirst) runFast(f);
            runBest(f);
            runCareful(f);
            if (order == Order::findLightLast) runFast(f);
        }
    }
    const double frames = static_cast<double>(state.iterations() * scene.frames.size());
    state.counters["findLight_cpu_ms"] = fastMs / frames;
    state.counters["best_plain_cpu_ms"] = bestMs / frames;
    state.counters["careful_cpu_ms"] = carefulMs / frames;
    state.counters["findLight/best"] = fastMs / bestMs;
    state.counters["findLight/careful"] = fastMs / carefulMs;
}

// The one-pass mask alone with each kernel this CPU has, with and without
// skipping the tiles proven empty, against the warp, HSV conversion and
// inRange it replaces (buffers kept), on the 640 x 480 scene with one light.
void maskPerKernel(benchmark::State& state) {
    const auto kernel = static_cast<track::MaskKernel>(state.range(0));
    if ((kernel == track::MaskKernel::avx2 && !track::avx2Available()) ||
        (kernel == track::MaskKernel::vbmi && !track::vbmiAvailable())) {
        state.SkipWithError("this CPU lacks the instructions");
        return;
    }
    const Scene scene = makeScene({640, 480}, 1, false, 0);
    const cv::Size square(calibrate::squareSide, calibrate::squareSide);
    const cv::Mat& first = scene.frames.front();
    const track::WarpMaps maps = track::buildWarpMaps(scene.mat, first.size(), first.step, square);
    const auto table = track::rangeTableFor(blueLight);
    track::TileSkip skip = track::buildTileSkip(maps, *table);
    track::TileSkip* skipping = state.range(1) ? &skip : nullptr;
    cv::Mat mask, warped, hsv, plainMask;
    const auto& lower = blueLight.lower;
    const auto& upper = blueLight.upper;
    double kernelMs = 0, opencvMs = 0;
    size_t i = 0;
    for (auto _ : state) {
        const cv::Mat& frame = scene.frames[i++ % scene.frames.size()];
        double t0 = cpuMs();
        benchmark::DoNotOptimize(track::fastMask(frame, maps, *table, mask, kernel, skipping));
        double t1 = cpuMs();
        kernelMs += t1 - t0;
        cv::warpPerspective(frame, warped, scene.mat, square);
        cv::cvtColor(warped, hsv, cv::COLOR_BGR2HSV);
        cv::inRange(hsv, cv::Scalar(lower[0], lower[1], lower[2]), cv::Scalar(upper[0], upper[1], upper[2]), plainMask);
        opencvMs += cpuMs() - t1;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["mask_cpu_ms"] = kernelMs / frames;
    state.counters["warp_hsv_inRange_cpu_ms"] = opencvMs / frames;
    state.counters["mask/opencv"] = kernelMs / opencvMs;
}

// The exact pre-pass alone, which decides the tiles the mask kernel works,
// on the scenes of findLightPerFrame at 640 x 480 with one light, and the
// share of the square it leaves to the kernel.
void tilePrePass(benchmark::State& state) {
    const Scene scene = makeScene({640, 480}, 1, state.range(0) != 0, static_cast<double>(state.range(1)));
    const cv::Mat& first = scene.frames.front();
    const cv::Size square(calibrate::squareSide, calibrate::squareSide);
    const track::WarpMaps maps = track::buildWarpMaps(scene.mat, first.size(), first.step, square);
    track::TileSkip skip = track::buildTileSkip(maps, *track::rangeTableFor(blueLight));
    double worked = 0;
    size_t i = 0;
    for (auto _ : state) {
        track::markLiveTiles(skip, scene.frames[i++ % scene.frames.size()], track::avx2Available());
        for (const cv::Vec2i& span : skip.spans) worked += span[1] - span[0];
    }
    state.counters["worked_share"] =
        worked * track::TileSkip::tileSide / (double(square.area()) * static_cast<double>(state.iterations()));
}

// Bounds that alternate, so every iteration builds a table afresh.
void rangeTableBuild(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        store::MaskParams bounds = blueLight;
        bounds.lower[0] += ++i % 2;
        benchmark::DoNotOptimize(track::rangeTableFor(bounds));
    }
}

void scenes(benchmark::internal::Benchmark* b) {
    for (const auto& [w, h] : {std::pair{640, 480}, {1280, 720}})
        for (const int yaw : {0, 20})
            for (const int noisy : {0, 1})
                for (const int lights : {1, 2})
                    for (const int order : {0, 1, 2}) b->Args({w, h, lights, noisy, yaw, order});
}

}  // namespace

// Arguments: frame width, frame height, number of lights, noisy, camera yaw
// in degrees, order (0 each alone, 1 findLight first, 2 findLight last).
// Eight rounds of the scene's 16 frames: every case sees the same frames.
BENCHMARK(findLightPerFrame)
    ->ArgNames({"w", "h", "lights", "noisy", "yaw", "order"})
    ->Apply(scenes)
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond);
// Arguments: kernel (0 plain, 1 AVX2, 2 AVX-512 VBMI), skip (0 every tile worked, 1 empty tiles skipped).
BENCHMARK(maskPerKernel)->ArgNames({"kernel", "skip"})->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);
// Arguments: noisy, camera yaw in degrees.
BENCHMARK(tilePrePass)->ArgNames({"noisy", "yaw"})->ArgsProduct({{0, 1}, {0, 20}})->Unit(benchmark::kMicrosecond);
BENCHMARK(rangeTableBuild)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

BENCHMARK_MAIN();
