// Per-frame cost of finding the light, against the plain sequence of OpenCV
// calls with fresh pictures in every frame and the brightness search always
// done. Both run on the same frames, interleaved, so a busy machine slows
// both alike.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "calibrate/warp.h"
#include "store/profile.h"
#include "track/light_finder.h"
#include "../tests/support/plain_light_search.h"

namespace {

const store::MaskParams blueLight{{100, 50, 20}, {130, 255, 255}};

struct Scene {
    std::vector<cv::Mat> frames;
    cv::Mat mat;
};

// A dim display seen a little askew, with one or two blue lights moving
// across it from frame to frame.
Scene makeScene(cv::Size size, int lights) {
    const int w = size.width, h = size.height;
    const store::Corners corners{{w / 10, h / 8}, {w * 9 / 10, h / 10}, {w / 12, h * 7 / 8},
                                 {w * 11 / 12, h * 9 / 10}};
    Scene scene{{}, calibrate::warpImage(corners)};
    cv::RNG rng(7);
    for (int i = 0; i < 16; ++i) {
        cv::Mat frame(size, CV_8UC3);
        // Sensor noise too faint in colour to pass the bounds, as on a dark
        // display.
        rng.fill(frame, cv::RNG::UNIFORM, cv::Scalar::all(28), cv::Scalar::all(34));
        for (int light = 0; light < lights; ++light) {
            const cv::Point at(w / 4 + (i * 13 + light * w / 3) % (w / 2), h / 3 + light * h / 4 + i * 3);
            cv::circle(frame, at, 9, cv::Scalar(230, 90, 40), cv::FILLED);
            cv::circle(frame, at, 3, cv::Scalar(255, 200, 170), cv::FILLED);
        }
        scene.frames.push_back(frame);
    }
    return scene;
}

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void findLightPerFrame(benchmark::State& state) {
    const Scene scene = makeScene({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))},
                                  static_cast<int>(state.range(2)));
    track::LightFinder finder;
    double finderMs = 0, plainMs = 0;
    size_t i = 0;
    for (auto _ : state) {
        const cv::Mat& frame = scene.frames[i++ % scene.frames.size()];
        auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(track::findLight(finder, frame, scene.mat, blueLight));
        finderMs += msSince(t0);
        t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(plainFindLight(frame, scene.mat, blueLight));
        plainMs += msSince(t0);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["findLight_ms"] = finderMs / frames;
    state.counters["plain_ms"] = plainMs / frames;
    state.counters["plain/findLight"] = plainMs / finderMs;
}

}  // namespace

// Arguments: frame width, frame height, number of lights.
BENCHMARK(findLightPerFrame)
    ->ArgNames({"w", "h", "lights"})
    ->Args({640, 480, 1})
    ->Args({640, 480, 2})
    ->Args({1280, 720, 1})
    ->Args({1280, 720, 2})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
