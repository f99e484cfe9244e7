// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include "calibrate/warp.h"
#include "support/plain_light_search.h"
#include "track/light_finder.h"

namespace {

// H 100 to 130 with enough saturation: a blue light, whether dim or bright.
const store::MaskParams blue{{100, 100, 50}, {130, 255, 255}};
const cv::Scalar dimBlue(120, 0, 0);          // grey about 14
const cv::Scalar brightBlue(255, 130, 130);   // grey about 144, still in the bounds
const cv::Scalar red(0, 0, 255);              // outside the bounds

cv::Mat darkSquare(int side = 200) { return cv::Mat(side, side, CV_8UC3, cv::Scalar(15, 15, 15)); }

void fill(cv::Mat& square, cv::Rect r, const cv::Scalar& colour) {
    cv::rectangle(square, r, colour, cv::FILLED);
}

// The colour search alone, as with core off: today's rules exactly.
track::Light search(const cv::Mat& square) {
    track::LightFinder finder;
    finder.core = false;
    return track::lightInSquare(finder, square, blue);
}

TEST(LightFinder, CentreOfTheBoundingBoxRoundsDown) {
    cv::Mat square = darkSquare();
    fill(square, {10, 20, 5, 7}, dimBlue);
    EXPECT_EQ(search(square), cv::Point(12, 23));
}

TEST(LightFinder, NoBlobInTheBoundsGivesNoLight) {
    cv::Mat square = darkSquare();
    fill(square, {50, 50, 20, 20}, red);
    EXPECT_EQ(search(square), std::nullopt);
}

// contourArea measures the polygon through the outer pixel centres, so a
// filled w x h block has area (w - 1) x (h - 1).
struct AreaCase {
    const char* name;
    std::vector<cv::Rect> blocks;
    track::Light expected;
};
void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }

class ContourArea : public testing::TestWithParam<AreaCase> {};

TEST_P(ContourArea, OnlyBlobsLargerThanTenCount) {
    cv::Mat square = darkSquare();
    for (const cv::Rect& r : GetParam().blocks) fill(square, r, dimBlue);
    EXPECT_EQ(search(square), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    LightFinder, ContourArea,
    testing::Values(AreaCase{"AreaTenIsNoLight", {{40, 40, 3, 6}}, std::nullopt},
                    AreaCase{"AreaElevenIsTheLight", {{40, 40, 2, 12}}, cv::Point(41, 46)},
                    AreaCase{"AllBlobsTooSmall", {{40, 40, 3, 6}, {100, 100, 6, 3}, {150, 20, 2, 2}},
                             std::nullopt},
                    AreaCase{"SmallBlobBesideTheLightIsIgnored",
                             {{40, 40, 3, 6}, {100, 100, 10, 10}},
                             cv::Point(105, 105)}),
    [](const auto& info) { return info.param.name; });

TEST(LightFinder, EqualCentresSkipTheBrightnessSearch) {
    // A C open to the right and a block in its mouth: two outer contours whose
    // boxes share the centre (20, 20). The bright patch in the C would win a
    // brightness search.
    cv::Mat square = darkSquare();
    fill(square, {10, 10, 20, 3}, dimBlue);
    fill(square, {10, 27, 20, 3}, dimBlue);
    fill(square, {10, 10, 3, 20}, dimBlue);
    fill(square, {16, 16, 8, 8}, dimBlue);
    fill(square, {10, 10, 3, 3}, brightBlue);
    EXPECT_EQ(search(square), cv::Point(20, 20));
}

TEST(LightFinder, DifferentCentresGiveTheBrightestBlurredSpot) {
    cv::Mat square = darkSquare();
    fill(square, {20, 20, 60, 60}, dimBlue);
    fill(square, {120, 120, 40, 40}, dimBlue);
    fill(square, {30, 40, 5, 5}, brightBlue);  // neither blob's centre
    EXPECT_EQ(search(square), cv::Point(32, 42));
}

TEST(LightFinder, BlobsTooSmallToCountStillTakePartInTheBrightnessSearch) {
    cv::Mat square = darkSquare();
    fill(square, {20, 20, 30, 30}, dimBlue);
    fill(square, {120, 120, 30, 30}, dimBlue);
    fill(square, {170, 30, 3, 3}, brightBlue);  // area 4
    EXPECT_EQ(search(square), cv::Point(171, 31));
}

// Frames with zero to five blobs of random size, colour and brightness, some
// outside the bounds, on a noisy dark ground: many frames with one light,
// many with several, and the masked picture of one frame must never leak
// into the next.
cv::Mat randomFrame(cv::RNG& rng, cv::Size size) {
    cv::Mat frame(size, CV_8UC3);
    rng.fill(frame, cv::RNG::UNIFORM, cv::Scalar::all(0), cv::Scalar::all(40));
    const int blobs = rng.uniform(0, 6);
    for (int i = 0; i < blobs; ++i) {
        const cv::Point at(rng.uniform(0, size.width), rng.uniform(0, size.height));
        const cv::Scalar colour(rng.uniform(60, 256), rng.uniform(0, 140), rng.uniform(0, 140));
        const int radius = rng.uniform(1, 14);
        if (rng.uniform(0, 2))
            cv::circle(frame, at, radius, colour, cv::FILLED);
        else
            fill(frame, {at, cv::Size(radius, rng.uniform(1, 14))}, colour);
    }
    return frame;
}

struct Tally {
    int none = 0, one = 0, several = 0;
    void count(const track::LightFinder& f, const track::Light& pts) {
        if (!pts) ++none;
        else if (f.contourpts.size() == 1) ++one;
        else ++several;
    }
};

TEST(LightFinder, ReusedBuffersGiveWhatTheFreshSequenceGives) {
    cv::RNG rng(2024);
    track::LightFinder finder;
    finder.core = false;
    Tally tally;
    for (int i = 0; i < 400; ++i) {
        const cv::Mat frame = randomFrame(rng, {160, 120});
        const track::Light pts = track::lightInSquare(finder, frame, blue);
        ASSERT_EQ(pts, plainLightInSquare(frame, blue)) << "frame " << i;
        tally.count(finder, pts);
    }
    // The frames must have exercised every branch for the comparison to mean
    // anything.
    EXPECT_GT(tally.none, 20);
    EXPECT_GT(tally.one, 20);
    EXPECT_GT(tally.several, 20);
}

TEST(LightFinder, WarpedFramesGiveWhatTheFreshSequenceGives) {
    const store::Corners corners{{300, 30}, {20, 20}, {40, 220}, {310, 230}};
    const cv::Mat mat = calibrate::warpImage(corners);
    cv::RNG rng(99);
    track::LightFinder finder;
    finder.core = false;
    for (int i = 0; i < 20; ++i) {
        const cv::Mat frame = randomFrame(rng, {320, 240});
        ASSERT_EQ(track::findLight(finder, frame, mat, blue), plainFindLight(frame, mat, blue))
            << "frame " << i;
    }
}

TEST(LightFinder, LightIsFoundWhereTheWarpPutsIt) {
    // The display fills the 400 x 400 frame, so the square is the frame
    // stretched 2.5 times.
    const cv::Mat mat = calibrate::warpImage({{0, 0}, {400, 0}, {0, 400}, {400, 400}});
    cv::Mat frame = darkSquare(400);
    fill(frame, {100, 200, 8, 8}, dimBlue);
    track::LightFinder finder;
    const track::Light pts = track::findLight(finder, frame, mat, blue);
    ASSERT_TRUE(pts);
    EXPECT_NEAR(pts->x, 260, 2);
    EXPECT_NEAR(pts->y, 510, 2);
}

}  // namespace
