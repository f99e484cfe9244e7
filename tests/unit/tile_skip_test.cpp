// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Skipping tiles must never change a mask pixel or a light: the same frames
// with and without skipping, against the plain OpenCV sequence, on clean,
// noisy and edge scenes; and the colour-box question must never say no to a
// box that holds a colour of the range, even one at its very corner.
#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include "calibrate/warp.h"
#include "support/plain_light_search.h"
#include "track/fast_mask.h"
#include "track/light_finder.h"
#include "track/range_table.h"
#include "track/tile_skip.h"

namespace {

const store::MaskParams blue{{100, 50, 20}, {130, 255, 255}};
const cv::Size frameSize(640, 480);

cv::Mat plainMask(const cv::Mat& frame, const cv::Mat& mat, const store::MaskParams& b) {
    cv::Mat warped, hsv, mask;
    cv::warpPerspective(frame, warped, mat, cv::Size(calibrate::squareSide, calibrate::squareSide));
    cv::cvtColor(warped, hsv, cv::COLOR_BGR2HSV);
    cv::inRange(hsv, cv::Scalar(b.lower[0], b.lower[1], b.lower[2]), cv::Scalar(b.upper[0], b.upper[1], b.upper[2]),
                mask);
    return mask;
}

// Where square pixel `at` lies in the frame.
cv::Point frameSpotOf(const cv::Mat& mat, cv::Point at) {
    std::vector<cv::Point2f> spot{cv::Point2f(at)}, seen;
    cv::perspectiveTransform(spot, seen, mat.inv());
    return {cvRound(seen[0].x), cvRound(seen[0].y)};
}

cv::Mat dimDisplay(bool noisy, cv::RNG& rng) {
    cv::Mat frame(frameSize, CV_8UC3, cv::Scalar(40, 42, 45));
    if (noisy) {
        cv::Mat noise(frameSize, CV_8UC3);
        rng.fill(noise, cv::RNG::UNIFORM, 0, 256);
        cv::addWeighted(frame, 0.5, noise, 0.5, 0, frame);
    }
    return frame;
}

void drawLight(cv::Mat& frame, cv::Point at, int radius) {
    cv::circle(frame, at, radius + 3, cv::Scalar(230, 90, 40), cv::FILLED);
    cv::circle(frame, at, radius, cv::Scalar(255, 200, 170), cv::FILLED);
}

struct SkipCase {
    const char* name;
    store::Corners corners;
    store::MaskParams bounds;
    bool noisy;
    // Square pixels the lights are put on, one frame each.
    std::vector<cv::Point> lightsAt;
};

const store::Corners inside{{40, 30}, {600, 40}, {30, 450}, {610, 440}};
const store::Corners beyond{{-120, -60}, {700, 20}, {-40, 560}, {760, 500}};

const SkipCase cases[] = {
    {"clean", inside, blue, false, {{500, 500}, {120, 830}, {905, 77}}},
    {"noisy", inside, blue, true, {{500, 500}, {310, 620}}},
    {"lightOnTileBorders", inside, blue, false, {{8, 8}, {16 * 8, 40 * 8}, {63 * 8, 64 * 8}, {1000 - 8, 500}}},
    {"lightAtTheSquaresEdge", inside, blue, false, {{0, 0}, {999, 999}, {0, 500}, {500, 999}, {999, 3}}},
    {"squareBeyondTheFrame", beyond, blue, false, {{200, 200}, {40, 960}}},
    {"blackPasses", beyond, {{0, 0, 0}, {179, 255, 255}}, false, {{600, 300}}},
    {"noisyBeyondTheFrame", beyond, blue, true, {{420, 380}}},
};

}  // namespace

namespace track {
// Found by the kernel's own namespace, where a failing case prints it.
void PrintTo(MaskKernel kernel, std::ostream* os) {
    *os << (kernel == MaskKernel::plain ? "plain" : kernel == MaskKernel::avx2 ? "avx2" : "vbmi");
}
}  // namespace track

namespace {
class TileSkipping : public testing::TestWithParam<track::MaskKernel> {};

TEST_P(TileSkipping, ChangesNoMaskPixelAndNoLight) {
    cv::RNG rng(5);
    for (const SkipCase& scene : cases) {
        const cv::Mat mat = calibrate::warpImage(scene.corners);
        // Skipping is about the mask: the colour search alone is compared.
        track::LightFinder skipping, working;
        skipping.core = working.core = false;
        skipping.fast.kernel = working.fast.kernel = GetParam();
        working.fast.skipTiles = false;
        for (const cv::Point at : scene.lightsAt) {
            cv::Mat frame = dimDisplay(scene.noisy, rng);
            drawLight(frame, frameSpotOf(mat, at), 4);
            const track::Light skipped = track::findLight(skipping, frame, mat, scene.bounds);
            const track::Light worked = track::findLight(working, frame, mat, scene.bounds);
            ASSERT_EQ(skipping.fast.choice, track::FastSearch::Choice::fast) << scene.name;
            ASSERT_EQ(cv::countNonZero(skipping.mask != working.mask), 0) << scene.name << " light at " << at;
            ASSERT_EQ(cv::countNonZero(skipping.mask != plainMask(frame, mat, scene.bounds)), 0)
                << scene.name << " light at " << at;
            EXPECT_EQ(skipped, worked) << scene.name << " light at " << at;
            EXPECT_EQ(skipped, plainFindLight(frame, mat, scene.bounds)) << scene.name << " light at " << at;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kernels, TileSkipping, testing::Values(track::MaskKernel::plain, track::bestKernel()),
                         [](const auto& info) { return info.index == 0 ? "Plain" : "Best"; });

int workedPixels(const track::TileSkip& skip) {
    int pixels = 0;
    for (int ty = 0; ty < skip.tilesHigh; ++ty)
        for (int s = skip.spanStart[ty]; s < skip.spanStart[ty + 1]; ++s)
            pixels += (skip.spans[s][1] - skip.spans[s][0]) * track::TileSkip::tileSide;
    return pixels;
}

// Skipping that never skips would pass every test above.
TEST(TileSkip, LeavesMostOfACleanSquareUnworkedAndNoisyOnesWorked) {
    cv::RNG rng(9);
    const cv::Mat mat = calibrate::warpImage(inside);
    track::LightFinder finder;
    for (const bool noisy : {false, true}) {
        cv::Mat frame = dimDisplay(noisy, rng);
        drawLight(frame, frameSpotOf(mat, {500, 500}), 6);
        track::findLight(finder, frame, mat, blue);
        ASSERT_EQ(finder.fast.choice, track::FastSearch::Choice::fast);
        track::findLight(finder, frame, mat, blue);
        const double worked = workedPixels(finder.fast.skip) / double(calibrate::squareSide * calibrate::squareSide);
        if (noisy)
            EXPECT_GT(worked, 0.5);
        else
            EXPECT_LT(worked, 0.02);
    }
}

// The mask is kept across frames and only last frame's live tiles cleared:
// a light that jumps away, a light that goes, and a whole square of the
// light's colour written into the mask by the plain search in between must
// all leave no stale pixel.
TEST(TileSkip, AKeptMaskHoldsNothingOfEarlierFramesOrOtherWriters) {
    cv::RNG rng(3);
    const cv::Mat mat = calibrate::warpImage(inside);
    track::LightFinder finder;
    finder.core = false;
    const cv::Mat blueSquare(calibrate::squareSide, calibrate::squareSide, CV_8UC3, cv::Scalar(230, 90, 40));
    const struct {
        std::optional<cv::Point> lightAt;
        bool plainSearchBefore;
    } frames[] = {{cv::Point(500, 500), false}, {cv::Point(120, 830), false}, {cv::Point(900, 80), false},
                  {std::nullopt, false}, {cv::Point(300, 300), true}, {cv::Point(700, 650), false}};
    for (const auto& step : frames) {
        if (step.plainSearchBefore) track::lightInSquare(finder, blueSquare, blue);
        cv::Mat frame = dimDisplay(false, rng);
        if (step.lightAt) drawLight(frame, frameSpotOf(mat, *step.lightAt), 6);
        const track::Light light = track::findLight(finder, frame, mat, blue);
        ASSERT_EQ(finder.fast.choice, track::FastSearch::Choice::fast);
        ASSERT_EQ(cv::countNonZero(finder.mask != plainMask(frame, mat, blue)), 0)
            << "light at " << (step.lightAt ? *step.lightAt : cv::Point(-1, -1));
        EXPECT_EQ(light, plainFindLight(frame, mat, blue));
    }
}

track::RangeTable oneColour(uint8_t b, uint8_t g, uint8_t r) {
    track::RangeTable table;
    table.words.assign((1u << 24) / 32, 0);
    const uint32_t bgr = b | g << 8 | r << 16;
    table.words[bgr >> 5] |= 1u << (bgr & 31);
    return table;
}

struct BoxCase {
    const char* name;
    uint8_t lowest[3], highest[3];
    bool holds;
};

// The table holds the one colour (B, G, R) = (77, 130, 201). Boxes that reach
// it by a corner or an edge must say yes; those whose every cell lies clear of
// its cell may say no.
TEST(ColourCells, ABoxTouchingTheRangeHoldsItAndOneClearOfItsCellDoesNot) {
    const track::ColourCells cells = track::colourCellsOf(oneColour(77, 130, 201));
    const BoxCase boxes[] = {
        {"just the colour", {77, 130, 201}, {77, 130, 201}, true},
        {"ends at it", {0, 0, 0}, {77, 130, 201}, true},
        {"starts at it", {77, 130, 201}, {255, 255, 255}, true},
        {"crosses it in blue only", {0, 130, 201}, {255, 130, 201}, true},
        {"everything", {0, 0, 0}, {255, 255, 255}, true},
        {"below its blue cell", {0, 0, 0}, {71, 255, 255}, false},
        {"above its green cell", {0, 136, 0}, {255, 255, 255}, false},
        {"below its red cell", {0, 0, 0}, {255, 255, 199}, false},
        {"black", {0, 0, 0}, {0, 0, 0}, false},
    };
    for (const BoxCase& box : boxes) EXPECT_EQ(cells.anyIn(box.lowest, box.highest), box.holds) << box.name;
}

// Small boxes at random against every colour in them: a box holding a
// passing colour is never answered no.
TEST(ColourCells, NeverMissesAPassingColourOfTheRealTable) {
    const auto table = track::rangeTableFor(blue);
    const track::ColourCells cells = track::colourCellsOf(*table);
    cv::RNG rng(13);
    int holding = 0, said = 0;
    for (int i = 0; i < 4000; ++i) {
        uint8_t lo[3], hi[3];
        for (int c = 0; c < 3; ++c) {
            lo[c] = static_cast<uint8_t>(rng.uniform(0, 250));
            hi[c] = static_cast<uint8_t>(std::min(255, lo[c] + rng.uniform(0, 6)));
        }
        bool passes = false;
        for (int b = lo[0]; b <= hi[0]; ++b)
            for (int g = lo[1]; g <= hi[1]; ++g)
                for (int r = lo[2]; r <= hi[2]; ++r) passes |= table->passes(b | g << 8 | r << 16);
        const bool answer = cells.anyIn(lo, hi);
        if (passes) EXPECT_TRUE(answer);
        holding += passes;
        said += answer;
    }
    EXPECT_GT(holding, 100);
    EXPECT_LT(said, 4000);
}

}  // namespace
