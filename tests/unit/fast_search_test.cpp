// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tuned search must give exactly what the plain OpenCV calls give: the
// same warped pixels, the same mask in every pixel and the same light, with
// either kernel.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include <opencv2/imgproc.hpp>

#include "calibrate/warp.h"
#include "support/overexposed_light.h"
#include "support/plain_core_search.h"
#include "support/plain_light_search.h"
#include "support/synthetic_video.h"
#include "track/fast_mask.h"
#include "track/light_finder.h"
#include "track/range_table.h"
#include "track/warp_maps.h"

namespace {

const cv::Size square(calibrate::squareSide, calibrate::squareSide);

cv::Mat plainMask(const cv::Mat& frame, const cv::Mat& mat, const store::MaskParams& b) {
    cv::Mat warped, hsv;
    cv::warpPerspective(frame, warped, mat, square);
    cv::cvtColor(warped, hsv, cv::COLOR_BGR2HSV);
    return plainRangeMask(hsv, b);
}

int differingPixels(const cv::Mat& a, const cv::Mat& b) {
    cv::Mat diff;
    cv::absdiff(a.reshape(1), b.reshape(1), diff);
    return cv::countNonZero(diff);
}

// Corners anywhere from well inside the frame to beyond its edges, so the
// square takes in the frame's border and the view is far off-axis.
store::Corners randomCorners(cv::RNG& rng, cv::Size size) {
    const int w = size.width, h = size.height;
    return {{rng.uniform(-w / 4, w / 2), rng.uniform(-h / 4, h / 2)},
            {rng.uniform(w / 2, w * 5 / 4), rng.uniform(-h / 4, h / 2)},
            {rng.uniform(-w / 4, w / 2), rng.uniform(h / 2, h * 5 / 4)},
            {rng.uniform(w / 2, w * 5 / 4), rng.uniform(h / 2, h * 5 / 4)}};
}

TEST(WarpMaps, ReproduceWarpPerspectiveInEveryPixelAndStretch) {
    cv::RNG rng(11);
    for (const cv::Size size : {cv::Size(640, 480), cv::Size(1280, 720), cv::Size(37, 23)}) {
        for (int i = 0; i < 8; ++i) {
            cv::Mat frame(size, CV_8UC3);
            rng.fill(frame, cv::RNG::UNIFORM, 0, 256);
            const cv::Mat mat = calibrate::warpImage(randomCorners(rng, size));
            cv::Mat expected, warped(square, CV_8UC3);
            cv::warpPerspective(frame, expected, mat, square);
            const track::WarpMaps maps = track::buildWarpMaps(mat, size, frame.step, square);
            for (int y = 0; y < square.height; ++y)
                for (int x = 0; x < square.width; ++x) track::warpedPixel(frame, maps, x, y, warped.ptr(y, x));
            ASSERT_EQ(differingPixels(warped, expected), 0) << size << " matrix " << i;
            // Whole rows, and stretches that start and end anywhere, with
            // each kernel: the blob boxes a core is looked for in.
            for (const track::MaskKernel kernel : {track::MaskKernel::plain, track::bestKernel()}) {
                cv::Mat words(square, CV_8UC4, cv::Scalar::all(7)), colours, within = expected.clone();
                for (int y = 0; y < square.height; ++y) {
                    const int x0 = y % 2 ? 0 : rng.uniform(0, square.width);
                    const int x1 = y % 2 ? square.width : rng.uniform(x0, square.width + 1);
                    track::warpedColours(frame, maps, y, x0, x1, words.ptr<uint32_t>(y, x0), kernel);
                    words.row(y).colRange(0, x0).setTo(cv::Scalar::all(0));
                    words.row(y).colRange(x1, square.width).setTo(cv::Scalar::all(0));
                    within.row(y).colRange(0, x0).setTo(cv::Scalar::all(0));
                    within.row(y).colRange(x1, square.width).setTo(cv::Scalar::all(0));
                }
                std::vector<cv::Mat> channels;
                cv::split(words, channels);
                ASSERT_EQ(cv::countNonZero(channels[3]), 0) << size << " matrix " << i;
                cv::cvtColor(words, colours, cv::COLOR_BGRA2BGR);
                ASSERT_EQ(differingPixels(colours, within), 0)
                    << size << " matrix " << i << (kernel == track::MaskKernel::plain ? " plain" : " best");
            }
        }
    }
}

// Every one of the 2^24 colours against cvtColor + inRange, for bounds that
// touch both ends of the hue range and the ends of S and V, and a hue range
// through 0.
TEST(RangeTable, AgreesWithCvtColorAndInRangeForEveryColour) {
    const store::MaskParams cases[] = {
        {{0, 0, 0}, {0, 255, 255}}, {{179, 10, 10}, {179, 255, 255}}, {{100, 50, 20}, {130, 255, 255}},
        {{0, 0, 255}, {179, 0, 255}}, {{90, 0, 0}, {20, 255, 255}}};
    cv::Mat colours(4096, 4096, CV_8UC3), hsv, inside;
    for (int i = 0; i < 1 << 24; ++i) {
        uint8_t* p = colours.data + 3 * i;
        p[0] = i & 255, p[1] = (i >> 8) & 255, p[2] = i >> 16;
    }
    cv::cvtColor(colours, hsv, cv::COLOR_BGR2HSV);
    for (const auto& bounds : cases) {
        const auto table = track::rangeTableFor(bounds);
        const auto& lo = bounds.lower;
        const auto& up = bounds.upper;
        if (lo[0] <= up[0]) {
            cv::inRange(hsv, cv::Scalar(lo[0], lo[1], lo[2]), cv::Scalar(up[0], up[1], up[2]), inside);
        } else {
            // A lower hue above the upper one runs through 0.
            cv::Mat fromZero;
            cv::inRange(hsv, cv::Scalar(lo[0], lo[1], lo[2]), cv::Scalar(179, up[1], up[2]), inside);
            cv::inRange(hsv, cv::Scalar(0, lo[1], lo[2]), cv::Scalar(up[0], up[1], up[2]), fromZero);
            inside |= fromZero;
        }
        int wrong = 0;
        for (int i = 0; i < 1 << 24; ++i) wrong += table->passes(i) != (inside.data[i] != 0);
        EXPECT_EQ(wrong, 0) << store::boundsText(bounds);
    }
}

// Noise, saturated colours and zero to six blobs, some of them in the bounds.
cv::Mat busyFrame(cv::RNG& rng, cv::Size size, bool noisy) {
    cv::Mat frame(size, CV_8UC3);
    if (noisy)
        rng.fill(frame, cv::RNG::UNIFORM, 0, 256);
    else
        frame.setTo(cv::Scalar(20, 22, 25));
    const int blobs = rng.uniform(0, 7);
    for (int i = 0; i < blobs; ++i) {
        const cv::Point at(rng.uniform(0, size.width), rng.uniform(0, size.height));
        const cv::Scalar colour = rng.uniform(0, 3) == 0
                                      ? cv::Scalar(rng.uniform(0, 2) * 255, rng.uniform(0, 2) * 255, rng.uniform(0, 2) * 255)
                                      : cv::Scalar(rng.uniform(150, 256), rng.uniform(0, 120), rng.uniform(0, 120));
        cv::circle(frame, at, rng.uniform(2, 40), colour, cv::FILLED);
    }
    return frame;
}

// Each kernel with the light's core on and off: either way the tuned search
// must give what its own plain sequence gives.
struct KernelCase {
    const char* name;
    track::MaskKernel kernel;
    bool core;
};
void PrintTo(const KernelCase& c, std::ostream* os) { *os << c.name; }

class FastSearch : public testing::TestWithParam<KernelCase> {
protected:
    void SetUp() override {
        if (GetParam().kernel == track::MaskKernel::avx2 && !track::avx2Available())
            GTEST_SKIP() << "this CPU has no AVX2";
        if (GetParam().kernel == track::MaskKernel::vbmi && !track::vbmiAvailable())
            GTEST_SKIP() << "this CPU has no AVX-512 VBMI";
    }

    // Every frame through one finder, as a run does, each compared with the
    // plain sequence: mask in every pixel, and the light.
    void expectSameAsPlain(const std::vector<cv::Mat>& frames, const cv::Mat& mat, const store::MaskParams& bounds,
                           const std::string& what) {
        track::LightFinder finder;
        finder.fast.kernel = GetParam().kernel;
        finder.core = GetParam().core;
        PlainCoreSearch withCore;
        for (size_t i = 0; i < frames.size(); ++i) {
            const track::Light pts = track::findLight(finder, frames[i], mat, bounds);
            ASSERT_EQ(finder.fast.choice, track::FastSearch::Choice::fast) << what;
            ASSERT_EQ(differingPixels(finder.mask, plainMask(frames[i], mat, bounds)), 0) << what << " frame " << i;
            const track::Light plain =
                GetParam().core ? withCore.find(frames[i], mat, bounds) : plainFindLight(frames[i], mat, bounds);
            ASSERT_EQ(pts, plain) << what << " frame " << i;
            lights += pts.has_value();
            several += finder.contourpts.size() > 1;
        }
    }
    int lights = 0, several = 0;
};

TEST_P(FastSearch, SyntheticFramesGiveThePlainMaskAndLight) {
    const store::MaskParams boundsCases[] = {
        {{100, 50, 20}, {130, 255, 255}}, {{0, 100, 100}, {10, 255, 255}}, {{170, 0, 0}, {179, 255, 255}},
        {{0, 0, 0}, {179, 255, 255}}};
    cv::RNG rng(3);
    for (const auto& bounds : boundsCases) {
        for (const cv::Size size : {cv::Size(640, 480), cv::Size(1280, 720)}) {
            const cv::Mat mat = calibrate::warpImage(randomCorners(rng, size));
            std::vector<cv::Mat> frames;
            for (int i = 0; i < 12; ++i) frames.push_back(busyFrame(rng, size, i % 3 == 0));
            expectSameAsPlain(frames, mat, bounds, store::boundsText(bounds));
        }
    }
    EXPECT_GT(lights, 20);
    EXPECT_GT(several, 10);
}

TEST_P(FastSearch, RecordedFramesGiveThePlainMaskAndLight) {
    // A light crossing the display, through MJPG: the decoder's blocks and
    // ringing are what a camera recording holds.
    const cv::Size size(640, 480);
    std::vector<cv::Mat> pictures;
    for (int i = 0; i < 30; ++i) {
        cv::Mat picture = lightPicture(size, cv::Point(40 + i * 19, 60 + i * 12));
        if (i % 4 == 0) cv::circle(picture, {600 - i * 10, 400}, 6, cv::Scalar(255, 80, 0), cv::FILLED);
        pictures.push_back(picture);
    }
    // One file for each process: the kernels' cases run side by side.
    const std::string path = testing::TempDir() + "fast_search_recording_" + std::to_string(getpid()) + ".avi";
    writeRecording(path, pictures);
    const std::vector<cv::Mat> frames = readRecording(path);
    std::remove(path.c_str());
    ASSERT_EQ(frames.size(), pictures.size());
    const cv::Mat mat = calibrate::warpImage({{30, 20}, {620, 50}, {10, 470}, {600, 440}});
    expectSameAsPlain(frames, mat, {{100, 50, 20}, {130, 255, 255}}, "recording");
    EXPECT_GT(lights, 25);
    EXPECT_GT(several, 3);
}

TEST_P(FastSearch, OverexposedLightOverThemeColoursGivesThePlainLight) {
    // Over two seconds of a light with a white core circling among the
    // desktop's blue patches, gone for a while, then back and held still:
    // the screen's colours are learnt, the light is followed and held.
    std::vector<cv::Mat> pictures;
    for (int i = 0; i < 100; ++i) {
        const std::optional<cv::Point> light =
            i < 70 ? std::optional(freePathPoint(i)) : i < 80 ? std::nullopt : std::optional(freePathPoint(80));
        pictures.push_back(overexposedPicture(light, LightKind::blue, i));
    }
    const std::vector<cv::Mat> frames = throughMjpg(pictures, std::string("fast_search_overexposed_") + GetParam().name);
    ASSERT_EQ(frames.size(), pictures.size());
    const cv::Mat mat = calibrate::warpImage(desktopCorners());
    expectSameAsPlain(frames, mat, {{100, 50, 20}, {130, 255, 255}}, "blue over the theme's blues");
    EXPECT_GT(lights, 80);
}

TEST_P(FastSearch, RedLaserWithAHueRangeThroughZeroGivesThePlainLight) {
    std::vector<cv::Mat> pictures;
    for (int i = 0; i < 70; ++i)
        pictures.push_back(overexposedPicture(i % 30 < 25 ? std::optional(freePathPoint(3 * i)) : std::nullopt,
                                              LightKind::redLaser, i));
    const std::vector<cv::Mat> frames = throughMjpg(pictures, std::string("fast_search_red_") + GetParam().name);
    const cv::Mat mat = calibrate::warpImage(desktopCorners());
    expectSameAsPlain(frames, mat, {{160, 60, 60}, {10, 255, 255}}, "red through 0");
    EXPECT_GT(lights, 50);
}

INSTANTIATE_TEST_SUITE_P(Kernels, FastSearch,
                         testing::Values(KernelCase{"Plain", track::MaskKernel::plain, false},
                                         KernelCase{"Avx2", track::MaskKernel::avx2, false},
                                         KernelCase{"Vbmi", track::MaskKernel::vbmi, false},
                                         KernelCase{"PlainCore", track::MaskKernel::plain, true},
                                         KernelCase{"Avx2Core", track::MaskKernel::avx2, true},
                                         KernelCase{"VbmiCore", track::MaskKernel::vbmi, true}),
                         [](const auto& info) { return info.param.name; });

TEST(FastSearchChoice, AFrameWithAlphaFallsBackToThePlainSequenceAndSaysSo) {
    cv::Mat withAlpha(480, 640, CV_8UC4, cv::Scalar::all(30));
    cv::circle(withAlpha, {300, 200}, 10, cv::Scalar(255, 80, 0, 255), cv::FILLED);
    const store::MaskParams blue{{100, 50, 20}, {130, 255, 255}};
    const cv::Mat mat = calibrate::warpImage({{0, 0}, {640, 0}, {0, 480}, {640, 480}});
    track::LightFinder finder;
    testing::internal::CaptureStderr();
    const track::Light first = track::findLight(finder, withAlpha, mat, blue);
    track::findLight(finder, withAlpha, mat, blue);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(finder.fast.choice, track::FastSearch::Choice::plain);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("plain OpenCV sequence"), std::string::npos);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, plainFindLight(withAlpha, mat, blue));
}

}  // namespace
