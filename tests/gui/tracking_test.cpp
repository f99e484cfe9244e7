// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tracking runs from ">> START" to the end of the run, with the real pointer
// read back from the X server after every frame.
#include <cstdlib>

#include <X11/keysym.h>

#include "vision/tracking_launcher.h"
#include "support/tracking_fixture.h"
#include "support/highgui_window.h"
#include "support/scripted_camera.h"
#include "support/synthetic_video.h"
#include "support/fake_camera.h"
#include "support/x_desktop.h"
#include "platform/assets.h"
#include "platform/paths.h"
#include "track/pointer.h"

namespace {

using Light = std::optional<cv::Point>;

// A few pixels of slack: the blob's edge is interpolated by the warp.
void expectPointerNear(QPoint actual, cv::Point light, const std::string& where) {
    const QPoint expected = screenOf(light);
    EXPECT_NEAR(actual.x(), expected.x(), 5) << where;
    EXPECT_NEAR(actual.y(), expected.y(), 5) << where;
}

std::vector<cv::Mat> pictures(const std::vector<Light>& lights) {
    std::vector<cv::Mat> frames;
    for (const Light& light : lights) frames.push_back(lightPicture(pictureSize, light));
    return frames;
}

std::vector<Light> repeat(Light light, int times) { return std::vector<Light>(times, light); }

std::vector<Light> operator+(std::vector<Light> a, const std::vector<Light>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What the user would see after each frame.
struct AfterFrame {
    PointerReading pointer;
    bool rootVisible = false;
    bool statusShown = false;
};

class Tracking : public TrackingFixture {
protected:
    // Runs tracking on these lights and notes what every frame left behind.
    std::vector<AfterFrame> trackLights(const std::vector<Light>& lights) {
        auto seen = std::make_shared<std::vector<AfterFrame>>();
        log = useFakeCamera(root->devices(), pictures(lights), [this, seen](int served) {
            if (served > 0) seen->push_back({readPointer(), root->isVisible(), highguiShown("Corvana")});
        });
        trackToTheEnd(root.get());
        return *seen;
    }

    void expectRunEnded() {
        EXPECT_TRUE(root->isVisible());
        EXPECT_EQ(highguiWindow("Corvana"), nullptr);
        EXPECT_FALSE(readPointer().leftDown);
        EXPECT_EQ(log->released, 1);
        EXPECT_TRUE(boxes.empty());
    }

    std::shared_ptr<CameraLog> log;
};

TEST_F(Tracking, RecordingThroughTheCameraSettingDrivesThePointer) {
    // Moving in drag mode, held still until the switch to draw mode, then a
    // short stroke; the recording then ends. A recording plays at its own
    // pace and a busy machine skips frames of it, so the light rests for
    // three seconds, far more than the switch needs.
    std::vector<Light> lights;
    for (int i = 0; i < 8; ++i) lights.push_back(cv::Point(80 + 20 * i, 80 + 10 * i));
    lights = lights + repeat(cv::Point(240, 160), 90);
    for (int i = 0; i < 6; ++i) lights.push_back(cv::Point(250 + 10 * i, 170 + 10 * i));
    const std::string path = dir.path() + "/light.avi";
    writeRecording(path, pictures(lights));
    ASSERT_EQ(readRecording(path).size(), lights.size()) << "OpenCV cannot play back its own MJPG";
    root->devices().chosen.camera = path;

    trackToTheEnd(root.get());

    const auto plays = cues->waitForPlays(1);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].path, platform::assetPath(platform::assets::drawingCue));
    expectPointerNear(readPointer().at, *lights.back(), "after the stroke");
    EXPECT_FALSE(readPointer().leftDown);
    EXPECT_TRUE(root->isVisible());
    EXPECT_EQ(highguiWindow("Corvana"), nullptr);
    EXPECT_TRUE(boxes.empty());
}

// One row per frame: the light, and whether the left button is down after it.
struct FrameCase {
    Light light;
    bool leftDown;
};

TEST_F(Tracking, PointerFollowsEachFrameInBothModes) {
    const cv::Point still(200, 200);
    std::vector<FrameCase> frames = {
        {cv::Point(100, 100), true},  // drag mode presses wherever the light shows
        {cv::Point(120, 110), true},
        {cv::Point(140, 120), true},
        {std::nullopt, false},        // no light lets go
    };
    for (int i = 0; i < 19; ++i) frames.push_back({still, true});
    frames.push_back({still, false});  // 20th still frame: draw mode lets go of the button and only moves
    frames.push_back({cv::Point(210, 210), false});  // each draw frame drags and lets go
    frames.push_back({cv::Point(220, 215), false});
    frames.push_back({std::nullopt, false});
    frames.push_back({cv::Point(230, 220), false});  // only moves: the stroke ended
    frames.push_back({cv::Point(240, 230), false});

    std::vector<Light> lights;
    for (const FrameCase& f : frames) lights.push_back(f.light);
    const std::vector<AfterFrame> seen = trackLights(lights);

    ASSERT_EQ(seen.size(), frames.size());
    QPoint last;
    for (size_t i = 0; i < frames.size(); ++i) {
        const std::string where = "frame " + std::to_string(i);
        EXPECT_EQ(seen[i].pointer.leftDown, frames[i].leftDown) << where;
        if (frames[i].light)
            expectPointerNear(seen[i].pointer.at, *frames[i].light, where);
        else
            EXPECT_EQ(seen[i].pointer.at, last) << where << ": a frame without light moves nothing";
        last = seen[i].pointer.at;
        EXPECT_FALSE(seen[i].rootVisible) << where;
        EXPECT_TRUE(seen[i].statusShown) << where;
    }
    const auto plays = cues->waitForPlays(1);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].path, platform::assetPath(platform::assets::drawingCue));
    expectRunEnded();
}

TEST_F(Tracking, NextRunStartsInDragModeWithAnEmptyHoldWindow) {
    const cv::Point still(240, 230);
    trackLights(repeat(still, 20));  // ends in draw mode, just switched
    ASSERT_EQ(cues->waitForPlays(1).size(), 1u);

    // Had anything carried over, draw mode would leave the button up, or the
    // last position of the first run would complete a still window early.
    const std::vector<AfterFrame> seen = trackLights(repeat(still, 19));
    ASSERT_EQ(seen.size(), 19u);
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_TRUE(seen[i].pointer.leftDown) << "frame " << i << " is not in drag mode";
    EXPECT_EQ(cues->waitForPlays(1).size(), 1u);
    expectRunEnded();
}

// A light in view keeps the button down in drag mode until the run ends.
class EndOfRun : public TrackingFixture {
protected:
    void run(std::deque<Step> steps) {
        log = useScriptedCameras(root->devices(), {{lightPicture(pictureSize, cv::Point(200, 200)), std::move(steps)}});
        trackToTheEnd(root.get());
    }

    static Step buttonDown(bool* down) {
        return act([down] { *down = readPointer().leftDown; });
    }

    void expectEndedEarly(bool buttonWasDown) {
        EXPECT_TRUE(buttonWasDown);
        EXPECT_LT(log->reads, 1000) << "the run went on to the end of the camera";
        EXPECT_FALSE(readPointer().leftDown);
        EXPECT_TRUE(root->isVisible());
        EXPECT_EQ(highguiWindow("Corvana"), nullptr);
        EXPECT_EQ(log->released, 1);
        EXPECT_TRUE(boxes.empty());
    }

    std::shared_ptr<CameraLog> log;
};

TEST_F(EndOfRun, EscTypedInTheStatusWindow) {
    bool down = false;
    run({waitUntil([] { return highguiShown("Corvana"); }), pause(2), buttonDown(&down),
         act([] { xTypeKey(highguiWindow("Corvana"), XK_Escape); })});
    expectEndedEarly(down);
}

TEST_F(EndOfRun, StatusWindowClosedAsByItsCloseButton) {
    bool down = false;
    run({waitUntil([] { return highguiShown("Corvana"); }), pause(2), buttonDown(&down),
         act([] { xCloseRequest(highguiWindow("Corvana")); })});
    expectEndedEarly(down);
}

// Keys are told apart by their low eight bits; only ESC ends the run.
TEST_F(EndOfRun, OnlyEscEndsTheRun) {
    const struct {
        int key;
        int framesRead;
    } cases[] = {
        {27, 1},
        {27 | 0x100000, 1},
        {'q', 4},
        {13, 4},
        {27 << 8, 4},
    };
    for (const auto& c : cases) {
        // The key comes with the first frame; a key that does not end the run
        // is followed by two quiet frames and ESC.
        log = useScriptedCameras(root->devices(), {{lightPicture(pictureSize, cv::Point(200, 200)),
                                                    {pressKey(c.key), pause(1), pressKey(27)}}});
        trackToTheEnd(root.get());
        EXPECT_EQ(log->reads, c.framesRead) << "key " << c.key;
        EXPECT_TRUE(root->isVisible()) << "key " << c.key;
    }
}

}  // namespace
