// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What tracking costs against the floor every camera stream pays: decoding
// its MJPG frames. The same JPEG frames, in one run, frame by frame: decoded
// alone, then decoded and taken through the whole per-frame path (the light
// search, and the pointer step on a mouse that only counts). Process CPU
// time; the ratio is the whole path's time over decoding's.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "calibrate/mask.h"
#include "calibrate/warp.h"
#include "platform/devices.h"
#include "platform/mouse.h"
#include "platform/sound.h"
#include "track/light_finder.h"
#include "track/pointer.h"
#include "track/screen_colours.h"

namespace {

const cv::Size cameraSize(640, 480);
const store::Corners corners{{52, 38}, {598, 54}, {36, 452}, {612, 430}};
constexpr int streamFrames = 120;

struct SilentMouse : platform::Mouse {
    void move(double, double) override {}
    void press() override {}
    void release() override {}
    void drag(double, double, double, double) override {}
    void click(platform::Button) override {}
};

struct SilentSound : platform::Sound {
    void play(const std::string&) override {}
};

// A grey desktop with `blobs` spots and bars in the theme's blues, all
// inside the automatic range, and an over-exposed blue light (white core,
// thin halo) circling over it.
cv::Mat displayPicture(int blobs, int frame) {
    cv::Mat shown(calibrate::squareSide, calibrate::squareSide, CV_8UC3, cv::Scalar(58, 54, 52));
    const cv::Scalar blues[] = {{228, 132, 53}, {233, 174, 61}, {215, 120, 0}, {255, 150, 80}};
    cv::RNG rng(60);
    for (int i = 0; i < blobs; ++i) {
        const cv::Point at(rng.uniform(30, 970), rng.uniform(30, 970));
        const cv::Scalar& colour = blues[i % 4];
        if (i % 3)
            cv::circle(shown, at, rng.uniform(6, 20), colour, cv::FILLED, cv::LINE_AA);
        else
            cv::rectangle(shown, cv::Rect(at, cv::Size(rng.uniform(20, 90), rng.uniform(10, 30))), colour, cv::FILLED);
    }
    const double t = frame * 2 * CV_PI / streamFrames;
    const cv::Point light(cvRound(500 + 300 * std::cos(t)), cvRound(500 + 300 * std::sin(2 * t)));
    cv::circle(shown, light, 21, cv::Scalar(255, 100, 30), cv::FILLED, cv::LINE_AA);
    cv::circle(shown, light, 15, cv::Scalar(255, 170, 120), cv::FILLED, cv::LINE_AA);
    cv::circle(shown, light, 11, cv::Scalar(255, 250, 246), cv::FILLED, cv::LINE_AA);
    return shown;
}

// The camera's MJPG stream: each frame the display seen askew, with sensor
// noise, compressed as a webcam does.
std::vector<std::vector<uchar>> mjpgStream(int blobs) {
    const std::vector<cv::Point2f> from = {{0, 0}, {1000, 0}, {0, 1000}, {1000, 1000}};
    const std::vector<cv::Point2f> to(corners.begin(), corners.end());
    const cv::Mat toCamera = cv::getPerspectiveTransform(from, to);
    std::vector<std::vector<uchar>> stream;
    cv::RNG rng(4);
    for (int i = 0; i < streamFrames; ++i) {
        cv::Mat picture, wide, noise(cameraSize, CV_16SC3);
        cv::warpPerspective(displayPicture(blobs, i), picture, toCamera, cameraSize, cv::INTER_AREA,
                            cv::BORDER_CONSTANT, cv::Scalar::all(20));
        rng.fill(noise, cv::RNG::NORMAL, 0, 3);
        picture.convertTo(wide, CV_16SC3);
        cv::Mat(wide + noise).convertTo(picture, CV_8UC3);
        stream.emplace_back();
        cv::imencode(".jpg", picture, stream.back(), {cv::IMWRITE_JPEG_QUALITY, 85});
    }
    return stream;
}

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Arguments: the number of blobs, and whether the light's core (and the
// screen's colours) are looked for. The run's first frames, while the
// desktop's colours are not yet learnt, are timed apart.
void decodingAndTracking(benchmark::State& state) {
    const int blobs = static_cast<int>(state.range(0));
    const std::vector<std::vector<uchar>> stream = mjpgStream(blobs);
    const cv::Mat mat = calibrate::warpImage(corners);
    const store::MaskParams bounds = calibrate::automaticMaskParams();
    platform::Devices devices;
    devices.mouse = std::make_shared<SilentMouse>();
    devices.sound = std::make_shared<SilentSound>();
    const int threadsBefore = cv::getNumThreads();
    cv::setNumThreads(1);  // as a tracking run does

    track::LightFinder finder;
    finder.core = state.range(1) != 0;
    track::PointerState pointer;
    cv::Mat decoded, frame;
    double decodeMs = 0, pathMs = 0, learningDecodeMs = 0, learningPathMs = 0;
    long long frames = 0, found = 0;
    const auto oneFrame = [&](const std::vector<uchar>& jpeg, double& decodeTotal, double& pathTotal) {
        const double t0 = cpuMs();
        cv::imdecode(jpeg, cv::IMREAD_COLOR, &decoded);
        const double t1 = cpuMs();
        cv::imdecode(jpeg, cv::IMREAD_COLOR, &frame);
        const track::Light light = track::findLight(finder, frame, mat, bounds);
        track::pointerStep(pointer, devices, light, 1920, 1080, {0, 0});
        const double t2 = cpuMs();
        decodeTotal += t1 - t0;
        pathTotal += t2 - t1;
        return light;
    };
    for (int i = 0; i < track::ScreenColours::screenFrames; ++i)
        oneFrame(stream[i], learningDecodeMs, learningPathMs);
    for (auto _ : state)
        for (const auto& jpeg : stream) {
            found += oneFrame(jpeg, decodeMs, pathMs).has_value();
            ++frames;
        }
    cv::setNumThreads(threadsBefore);
    state.counters["decode_cpu_ms"] = decodeMs / frames;
    state.counters["path_cpu_ms"] = pathMs / frames;
    state.counters["path/decode"] = pathMs / decodeMs;
    state.counters["learning_path/decode"] = learningPathMs / learningDecodeMs;
    state.counters["found"] = static_cast<double>(found) / frames;
}

}  // namespace

// Arguments: blobs of the light's colour on the desktop (0 is the clean
// scene), core (1 on, as the program runs by default; 0 the colour alone).
BENCHMARK(decodingAndTracking)
    ->ArgNames({"blobs", "core"})
    ->ArgsProduct({{0, 60}, {1, 0}})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
