// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <deque>

#include <opencv2/imgproc.hpp>

#include "calibrate/corner_picking.h"
#include "calibrate/mask.h"
#include "calibrate/screen_finder.h"
#include "calibrate/warp.h"
#include "capture/camera.h"
#include "store/profile.h"
#include "support/calibration_fixture.h"
#include "support/calibration_run.h"
#include "support/scripted_camera.h"
#include "support/screen_camera.h"
#include "support/typed_keys.h"
#include "track/light_finder.h"
#include "track/pointer.h"

namespace {

const char* const window = "Calibration";
const cv::Size screen(1920, 1080);
constexpr int findKey = 'a';
constexpr int enterKey = 13;

// The ten cameras of the search, the same on every run.
std::vector<CameraView> tenViews() {
    cv::RNG rng(4711);
    std::vector<CameraView> views;
    for (int i = 0; i < 10; ++i) views.push_back(randomView(rng, screen, 0.2, 0.8, 30));
    return views;
}

class ScreenSearch : public CalibrationFixture {
protected:
    // Calibrates with a camera that sees this X server's screen through the
    // view; the steps run before each frame is read.
    std::optional<store::Calibration> calibrate(const CameraView& view, std::deque<Step> steps) {
        auto pending = std::make_shared<std::deque<Step>>(std::move(steps));
        pending->push_front(pause(5));
        answers["Select a masking method"] = true;
        answers["Save Profile"] = true;
        return calibrateUntilEnd([this, view, pending] {
            return std::make_unique<ScreenCamera>(view, log, [pending](int) {
                if (!pending->empty() && pending->front()()) pending->pop_front();
            });
        }).calibration;
    }

    Step echoed(size_t corners) {
        return waitUntil([this, corners] { return echoedCorners() == corners; });
    }

    std::shared_ptr<CameraLog> log = std::make_shared<CameraLog>();
};

// A blue light crossing the screen, seen through the view and tracked with
// the saved profile: the pointer lands where the light is, judged in the
// camera picture (one camera pixel covers several screen pixels).
void tracksALightCrossingTheScreen(const CameraView& view, const store::Calibration& saved) {
    const store::Calibration profile = store::parseProfile(store::profileText(saved.points, saved.maskparams));
    const cv::Mat mat = calibrate::warpImage(profile.points);
    track::LightFinder finder;
    cv::RNG rng(5);
    ViewRenderer camera(view, screen);
    for (int i = 0; i <= 10; ++i) {
        const cv::Point onScreen(150 + 160 * i, 120 + 80 * i);
        cv::Mat shown(screen, CV_8UC3, cv::Scalar(25, 25, 25));
        cv::circle(shown, onScreen, 24, cv::Scalar(255, 80, 0), cv::FILLED);
        cv::circle(shown, onScreen, 8, cv::Scalar(255, 170, 120), cv::FILLED);
        const track::Light light = track::findLight(finder, camera.render(shown, rng), mat, profile.maskparams);
        ASSERT_TRUE(light) << "light " << i;
        const cv::Point2d pointer = track::screenPosition(*light, screen.width, screen.height, {0, 0});
        EXPECT_LT(cv::norm(seenAt(view, pointer) - seenAt(view, onScreen)), 2.0) << "light " << i << " at " << onScreen;
    }
}

class TenCameras : public ScreenSearch, public ::testing::WithParamInterface<int> {};

// 'A' finds the four corners as seen by each camera, they come back in the
// profile as if clicked, and that profile tracks a light.
TEST_P(TenCameras, FindEveryCornerWithinAPixelAndAHalfAndTrackWithTheProfile) {
    const CameraView view = tenViews()[static_cast<size_t>(GetParam())];
    const auto result = calibrate(view, {pressKey(findKey), echoed(4), pressKey(enterKey)});
    ASSERT_TRUE(result);
    ASSERT_EQ(result->points.size(), 4u);
    const auto truth = trueCorners(view, screen);
    for (size_t c = 0; c < 4; ++c)
        EXPECT_LT(cv::norm(cv::Point2d(result->points[c]) - truth[c]), 1.5) << "corner " << c;
    EXPECT_FALSE(asked("Screen not found"));
    EXPECT_EQ(log->released, 1);
    tracksALightCrossingTheScreen(view, *result);
}

INSTANTIATE_TEST_SUITE_P(ScreenSearch, TenCameras, ::testing::Range(0, 10));

// With the screen outside the picture a box says so, and the corners can
// still be clicked by hand.
TEST_F(ScreenSearch, AScreenOutOfSightIsSaidAndClickingGoesOn) {
    const store::Corners clicked = {{100, 80}, {540, 90}, {90, 400}, {550, 410}};
    std::deque<Step> steps = {pressKey(findKey), waitUntil([this] { return asked("Screen not found"); }), pause(3)};
    for (size_t i = 0; i < clicked.size(); ++i) {
        steps.push_back(clickPicture(window, clicked[i]));
        steps.push_back(echoed(i + 1));
    }
    steps.push_back(pressKey(enterKey));
    const auto result = calibrate(viewBeside(screen), std::move(steps));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->points, clicked);
    const auto box = std::find_if(boxes.begin(), boxes.end(), [](const BoxRecord& b) { return b.title == "Screen not found"; });
    ASSERT_NE(box, boxes.end());
    EXPECT_EQ(box->text, calibrate::problemText(calibrate::ScreenProblem::notInPicture));
    EXPECT_EQ(box->kind, shell::BoxKind::warning);
}

}  // namespace
