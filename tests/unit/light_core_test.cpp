// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The light's core and the screen's own colours, on small squares drawn by
// hand: where the light is taken to be, and what is never taken for it.
#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include "track/hold.h"
#include "track/light_finder.h"
#include "track/screen_colours.h"

namespace {

const store::MaskParams blue{{100, 50, 20}, {130, 255, 255}};
const cv::Scalar ground(40, 40, 40), themeBlue(228, 132, 53), halo(255, 100, 30), white(255, 255, 255);

cv::Mat square() { return cv::Mat(200, 200, CV_8UC3, ground); }

// A blue halo round a white core of radius `core`; with `gaps` the halo is
// cut across, as bloom and compression leave it.
void light(cv::Mat& s, cv::Point at, int core = 5, bool gaps = false) {
    cv::circle(s, at, core + 5, halo, cv::FILLED);
    if (gaps) {
        cv::line(s, at - cv::Point(core + 6, 0), at + cv::Point(core + 6, 0), ground, 3);
        cv::line(s, at - cv::Point(0, core + 6), at + cv::Point(0, core + 6), ground, 3);
    }
    cv::circle(s, at, core, white, cv::FILLED);
}

struct CoreCase {
    const char* name;
    void (*draw)(cv::Mat&);
    track::Light expected;
};
void PrintTo(const CoreCase& c, std::ostream* os) { *os << c.name; }

class CoreRules : public testing::TestWithParam<CoreCase> {};

TEST_P(CoreRules, TheLightIsAtTheCentreOfItsCore) {
    cv::Mat s = square();
    GetParam().draw(s);
    track::LightFinder finder;
    EXPECT_EQ(track::lightInSquare(finder, s, blue), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    LightCore, CoreRules,
    testing::Values(
        // The halo broken in four: four blobs with four centres, and the
        // brightness search of the colour alone would land on the halo.
        CoreCase{"BrokenHaloStillGivesTheCore", [](cv::Mat& s) { light(s, {100, 90}, 6, true); }, cv::Point(100, 90)},
        CoreCase{"CoreOffCentreInItsHalo",
                 [](cv::Mat& s) {
                     cv::circle(s, {100, 100}, 16, halo, cv::FILLED);
                     cv::circle(s, {104, 97}, 6, white, cv::FILLED);
                 },
                 cv::Point(104, 97)},
        CoreCase{"WhiteSpotWithoutARimIsNoLight", [](cv::Mat& s) { cv::circle(s, {60, 60}, 8, white, cv::FILLED); },
                 std::nullopt},
        CoreCase{"PatchesWithoutACoreGiveWayToTheLight",
                 [](cv::Mat& s) {
                     cv::rectangle(s, cv::Rect(10, 10, 80, 20), themeBlue, cv::FILLED);
                     cv::rectangle(s, cv::Rect(120, 150, 70, 40), cv::Scalar(255, 150, 80), cv::FILLED);
                     light(s, {60, 120});
                 },
                 cv::Point(60, 120)},
        // A white window touching a blue title bar: the white lies outside
        // the bar's box, and a strip of it would be no core anyway.
        CoreCase{"WhiteWindowBesideABlueBarIsNoCore",
                 [](cv::Mat& s) {
                     cv::rectangle(s, cv::Rect(20, 20, 120, 14), themeBlue, cv::FILLED);
                     cv::rectangle(s, cv::Rect(20, 34, 120, 80), white, cv::FILLED);
                     light(s, {160, 160});
                 },
                 cv::Point(160, 160)},
        CoreCase{"TextOnASelectionBarIsNoCore",
                 [](cv::Mat& s) {
                     cv::rectangle(s, cv::Rect(10, 150, 180, 24), themeBlue, cv::FILLED);
                     cv::putText(s, "Documents", {16, 168}, cv::FONT_HERSHEY_PLAIN, 1.2, white, 1);
                     light(s, {100, 60});
                 },
                 cv::Point(100, 60)}),
    [](const auto& info) { return info.param.name; });

TEST(LightCore, OffTheSameBrokenHaloGivesTheColourSearchsAnswer) {
    cv::Mat s = square();
    light(s, {100, 90}, 6, true);
    track::LightFinder finder;
    finder.core = false;
    const track::Light found = track::lightInSquare(finder, s, blue);
    ASSERT_TRUE(found);
    EXPECT_GT(std::hypot(found->x - 100, found->y - 90), 3) << "the halo, not the core, without core";
}

// Frame by frame through one finder, as a run does.
std::vector<track::Light> track(const std::vector<cv::Mat>& squares) {
    track::LightFinder finder;
    std::vector<track::Light> found;
    for (const cv::Mat& s : squares) found.push_back(track::lightInSquare(finder, s, blue));
    return found;
}

TEST(ScreenColours, AColourThatStaysIsTheScreensAfterItsTime) {
    cv::Mat s = square();
    cv::rectangle(s, cv::Rect(30, 30, 60, 20), themeBlue, cv::FILLED);
    const std::vector<track::Light> found = track(std::vector<cv::Mat>(100, s));
    for (size_t i = 0; i < found.size(); ++i)
        EXPECT_EQ(found[i].has_value(), i < track::ScreenColours::screenFrames) << "frame " << i;
}

// Noise or compression may put a learnt colour out of range for a frame; a
// patch gone for a second is forgotten.
TEST(ScreenColours, ALearntPatchMissingForAFrameStaysTheScreensAndOneGoneLongIsNot) {
    cv::Mat patch = square();
    cv::rectangle(patch, cv::Rect(30, 30, 60, 20), themeBlue, cv::FILLED);
    for (const auto& [missing, foundAgain] : {std::pair{1, false}, std::pair{30, true}}) {
        std::vector<cv::Mat> squares(track::ScreenColours::screenFrames + 10, patch);
        squares.insert(squares.end(), missing, square());
        squares.push_back(patch);
        EXPECT_EQ(track(squares).back().has_value(), foundAgain) << "missing for " << missing << " frames";
    }
}

TEST(ScreenColours, ALearntPatchNeverCompetesWithALight) {
    cv::Mat desk = square();
    cv::rectangle(desk, cv::Rect(10, 10, 180, 30), cv::Scalar(255, 160, 90), cv::FILLED);
    std::vector<cv::Mat> squares(track::ScreenColours::screenFrames, desk);
    for (int i = 0; i < 30; ++i) {
        cv::Mat s = desk.clone();
        // A dim light with no core, the kind a well-exposed camera sees.
        cv::circle(s, {40 + 4 * i, 120}, 8, cv::Scalar(200, 60, 20), cv::FILLED);
        squares.push_back(s);
    }
    const std::vector<track::Light> found = track(squares);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(found[track::ScreenColours::screenFrames + i], cv::Point(40 + 4 * i, 120)) << "frame " << i;
}

// The fringe rule as the plain calls put it: three quarters of the blob's
// lit pixels within six pixels of what was the screen's before this frame.
bool plainFringe(const cv::Mat& stayed, const cv::Mat& lit, cv::Rect blob) {
    const cv::Mat screen = (stayed >= track::ScreenColours::screenCount) & ~lit;
    const cv::Rect grown = cv::Rect(blob.x - 6, blob.y - 6, blob.width + 12, blob.height + 12) &
                           cv::Rect({0, 0}, lit.size());
    if (cv::countNonZero(screen(grown)) == 0) return false;
    cv::Mat near;
    cv::dilate(screen, near, cv::getStructuringElement(cv::MORPH_RECT, {13, 13}));
    return 4 * cv::countNonZero(lit(blob) & near(blob)) >= 3 * cv::countNonZero(lit(blob));
}

TEST(ScreenColours, AFringeIsTheBlobLyingMostlyNearTheScreensColours) {
    // Blobs of every width around the sixteen pixels the test works at once,
    // against the square's edges and away from them, among random screen
    // pixels sparse and dense, and among counts just short of the screen's.
    cv::RNG rng(29);
    const cv::Size size(120, 90);
    int fringes = 0, blobs = 0;
    for (const double screenShare : {0.002, 0.02, 0.2}) {
        for (int i = 0; i < 200; ++i) {
            cv::Mat stayed(size, CV_8UC1), lit = cv::Mat::zeros(size, CV_8UC1), chance(size, CV_32F);
            rng.fill(chance, cv::RNG::UNIFORM, 0, 1);
            stayed.setTo(track::ScreenColours::screenCount - rng.uniform(1, 3));
            stayed.setTo(track::ScreenColours::screenCount, chance < screenShare);
            stayed.setTo(0, chance > 0.8);
            const int w = rng.uniform(1, 40), h = rng.uniform(1, 20);
            const cv::Rect blob(rng.uniform(0, size.width - w + 1), rng.uniform(0, size.height - h + 1), w, h);
            rng.fill(chance, cv::RNG::UNIFORM, 0, 1);
            lit(blob).setTo(255, chance(blob) < 0.7);
            lit.at<uint8_t>(blob.tl()) = lit.at<uint8_t>(blob.br() - cv::Point(1, 1)) = 255;
            track::ScreenColours screen;
            screen.stayed = stayed;
            const bool expected = plainFringe(stayed, lit, blob);
            ASSERT_EQ(screen.fringe(lit, blob), expected) << "blob " << blob << " share " << screenShare;
            fringes += expected;
            ++blobs;
        }
    }
    // Both answers were asked for often.
    EXPECT_GT(fringes, blobs / 5);
    EXPECT_LT(fringes, blobs * 4 / 5);
}

// The hold gesture switches on the positions the search gives.
int switches(const std::vector<track::Light>& found) {
    track::Hold hold;
    int count = 0, switched = 0;
    for (const track::Light& light : found) {
        if (!track::setHold(count, hold, light)) ++count;
        if (light && track::getHold(hold)) count = 0, ++switched;
    }
    return switched;
}

struct StillCase {
    const char* name;
    int movingFrames;   // before it is held still
    bool withCore;
    int stillFrames;
    int switchesExpected;
};
void PrintTo(const StillCase& c, std::ostream* os) { *os << c.name; }

class HeldStill : public testing::TestWithParam<StillCase> {};

TEST_P(HeldStill, IsFoundInEveryFrameAndSwitches) {
    const StillCase& c = GetParam();
    std::vector<cv::Mat> squares;
    const auto at = [&](int i) { return cv::Point(40 + 5 * std::min(i, c.movingFrames), 100); };
    for (int i = 0; i < c.movingFrames + c.stillFrames; ++i) {
        cv::Mat s = square();
        if (c.withCore)
            light(s, at(i));
        else
            cv::circle(s, at(i), 8, cv::Scalar(255, 80, 0), cv::FILLED);
        squares.push_back(s);
    }
    const std::vector<track::Light> found = track(squares);
    for (size_t i = 0; i < found.size(); ++i) ASSERT_TRUE(found[i]) << "frame " << i;
    EXPECT_EQ(switches(found), c.switchesExpected);
}

INSTANTIATE_TEST_SUITE_P(
    ScreenColours, HeldStill,
    testing::Values(StillCase{"FromTheStartForTheGestureWithoutCore", 0, false, 40, 2},
                    StillCase{"FromTheStartForTheGestureWithCore", 0, true, 40, 2},
                    // Once it has moved, a light is learnt at an eighth of the pace.
                    StillCase{"AfterMovingForTenSeconds", 12, true, 300, 15},
                    StillCase{"AfterMovingWithoutCoreForTenSeconds", 12, false, 300, 15}),
    [](const auto& info) { return info.param.name; });

}  // namespace
