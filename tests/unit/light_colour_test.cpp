// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibrate/light_colour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

#include <opencv2/imgproc.hpp>

#include "calibrate/colour_range.h"
#include "calibrate/warp.h"
#include "support/coloured_light.h"
#include "support/synthetic_video.h"
#include "track/light_finder.h"
#include "track/range_table.h"

namespace {

const cv::Size picture(640, 480);

// Where the light is in each frame of the recording: away for the first ten
// frames (the screen's own picture), held still for ten, then a stroke across
// the screen with two frames where it is off.
std::vector<std::optional<cv::Point>> lightPath() {
    std::vector<std::optional<cv::Point>> path(10);
    for (int i = 0; i < 10; ++i) path.emplace_back(cv::Point(300, 200));
    for (int i = 0; i < 60; ++i) {
        if (i == 25 || i == 26)
            path.emplace_back();
        else
            path.emplace_back(cv::Point(30 + 9 * i, 60 + 6 * i));
    }
    return path;
}

struct LightCase {
    const char* name;
    LightColour colour;
    bool wrapsThroughZero;
};
void PrintTo(const LightCase& c, std::ostream* os) { *os << c.name; }

class LearnedLight : public ::testing::TestWithParam<LightCase> {};

// Learned from a compressed recording, the range finds the light on every
// frame where it is visible, never anywhere else, and nothing when it is off.
TEST_P(LearnedLight, TracksTheLightOnEveryFrameAndNothingElse) {
    const LightCase c = GetParam();
    const auto path = lightPath();
    std::vector<cv::Mat> frames;
    for (const auto& at : path) frames.push_back(desktopWithLight(picture, at, c.colour));
    const std::string file =
        (std::filesystem::temp_directory_path() / ("corvana-light-" + std::to_string(getpid()) + c.name + ".avi")).string();
    writeRecording(file, frames);
    const std::vector<cv::Mat> recorded = readRecording(file);
    std::filesystem::remove(file);
    ASSERT_EQ(recorded.size(), path.size());

    const cv::Mat mat = calibrate::warpImage({{0, 0}, {640, 0}, {0, 480}, {640, 480}});
    std::vector<cv::Mat> squares(recorded.size());
    for (size_t i = 0; i < recorded.size(); ++i) calibrate::warpFrame(recorded[i], mat, squares[i]);
    const cv::Mat screen = calibrate::screenWithoutLight({squares.begin() + 3, squares.begin() + 10});
    const auto learned = calibrate::learnLightColour(screen, squares[15]);
    ASSERT_TRUE(learned);
    EXPECT_EQ(calibrate::hueWraps(*learned), c.wrapsThroughZero);

    track::LightFinder finder;
    const double scaleX = 1000.0 / picture.width, scaleY = 1000.0 / picture.height;
    for (size_t i = 0; i < recorded.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        const track::Light found = track::findLight(finder, recorded[i], mat, *learned);
        if (!path[i]) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found);
        const double dx = found->x / scaleX - path[i]->x, dy = found->y / scaleY - path[i]->y;
        EXPECT_LE(std::hypot(dx, dy), lightRadius) << "found off the light";
    }
    EXPECT_EQ(finder.fast.choice, track::FastSearch::Choice::fast) << "the colour table disagrees with OpenCV";
}

INSTANTIATE_TEST_SUITE_P(LightColour, LearnedLight,
                         ::testing::Values(LightCase{"Red", redLight, true}, LightCase{"Green", greenLight, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each failure names its own reason, for the user to be told what to try.
TEST(LightColour, NoSpotOrAScreenThatChangedEverywhereTeachesNothing) {
    const cv::Mat screen = desktopWithLight(picture, std::nullopt, redLight);
    calibrate::NoLight why = calibrate::NoLight::colourless;
    EXPECT_FALSE(calibrate::learnLightColour(screen, screen, &why));
    EXPECT_EQ(why, calibrate::NoLight::nothingChanged);
    cv::Mat brighter = screen + cv::Scalar::all(80);
    EXPECT_FALSE(calibrate::learnLightColour(screen, brighter, &why));
    EXPECT_EQ(why, calibrate::NoLight::tooLarge);
    const cv::Mat whiteSpot = desktopWithLight(picture, cv::Point(300, 300), {{255, 255, 255}, {255, 255, 255}});
    EXPECT_FALSE(calibrate::learnLightColour(screen, whiteSpot, &why)) << "a colourless spot gives no colour range";
    EXPECT_EQ(why, calibrate::NoLight::colourless);
    EXPECT_FALSE(calibrate::learnLightColour(screen, whiteSpot)) << "the reason is not needed";
}

// A hue range through 0 holds red on both sides of 0 and nothing between;
// the colour table gives the same answer as the plain calls for every colour
// tried.
TEST(ColourRange, AHueRangeThroughZeroMatchesBothEndsAlsoInTheColourTable) {
    const store::MaskParams red{{170, 100, 100}, {8, 255, 255}};
    cv::Mat hsv(1, 5, CV_8UC3);
    const int hues[] = {175, 179, 0, 5, 90};
    for (int i = 0; i < 5; ++i) hsv.at<cv::Vec3b>(0, i) = cv::Vec3b(static_cast<uint8_t>(hues[i]), 200, 200);
    cv::Mat mask, part;
    calibrate::colourMask(hsv, red, mask, part);
    EXPECT_EQ(cv::countNonZero(mask), 4);
    EXPECT_EQ(mask.at<uint8_t>(0, 4), 0);

    const auto table = track::rangeTableFor(red);
    cv::Mat bgr(64, 64, CV_8UC3), converted;
    cv::randu(bgr, cv::Scalar::all(0), cv::Scalar::all(256));
    bgr(cv::Rect(0, 0, 8, 8)).setTo(cv::Scalar(20, 20, 230));
    cv::cvtColor(bgr, converted, cv::COLOR_BGR2HSV);
    calibrate::colourMask(converted, red, mask, part);
    for (int y = 0; y < bgr.rows; ++y)
        for (int x = 0; x < bgr.cols; ++x) {
            const cv::Vec3b c = bgr.at<cv::Vec3b>(y, x);
            ASSERT_EQ(table->passes(c[0] | c[1] << 8 | c[2] << 16), mask.at<uint8_t>(y, x) != 0) << x << "," << y;
        }
}

}  // namespace
