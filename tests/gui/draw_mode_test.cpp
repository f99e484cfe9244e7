// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draw mode on the real X pointer, with the button events read back by an X
// client of their own: a still light must not click, and coming back to draw
// mode must not join the new stroke to the old one.
#include "support/tracking_fixture.h"
#include "vision/tracking_launcher.h"
#include "platform/assets.h"
#include "platform/paths.h"
#include "support/synthetic_video.h"
#include "support/x_clients.h"
#include "support/x_desktop.h"

namespace {

struct Phase {
    const char* name;
    std::vector<cv::Point> lights;  // one a frame
};

std::vector<cv::Point> still(cv::Point at, int frames) { return std::vector<cv::Point>(frames, at); }

class DrawMode : public TrackingFixture {};

TEST_F(DrawMode, StillLightClicksNothingAndReentryJoinsNothing) {
    const cv::Point first(200, 200), stroked(230, 215), back(300, 300);
    const std::vector<Phase> phases = {
        {"held still in drag mode until draw mode", still(first, 20)},
        {"held still in draw mode", still(first, 15)},
        {"moved in draw mode", {{210, 205}, {220, 210}, {228, 212}}},
        {"held still until drag mode", still(stroked, 20)},
        {"held still in drag mode until draw mode again", still(back, 20)},
        {"held still in draw mode again", still(back, 5)},
    };
    std::vector<cv::Mat> pictures;
    std::vector<std::pair<size_t, size_t>> frameOf;  // phase, frame within it
    for (size_t p = 0; p < phases.size(); ++p)
        for (size_t i = 0; i < phases[p].lights.size(); ++i) {
            pictures.push_back(lightPicture(pictureSize, phases[p].lights[i]));
            frameOf.emplace_back(p, i);
        }
    const std::string path = dir.path() + "/still.avi";
    writeRecording(path, pictures);
    const std::vector<cv::Mat> recording = readRecording(path);
    ASSERT_EQ(recording.size(), pictures.size());

    // Clear of the status window at the top left of the screen.
    ButtonLogger logger(QRect(320, 0, 1600, 1080));
    std::vector<std::vector<bool>> buttons;  // per frame: presses (true) and releases
    std::vector<bool> downAfter;
    useFakeCamera(root->devices(), recording, [&](int served) {
        if (served == 0) return;
        buttons.push_back(logger.take());
        downAfter.push_back(readPointer().leftDown);
    });
    trackToTheEnd(root.get());
    ASSERT_EQ(buttons.size(), pictures.size());

    const std::vector<bool> none, click = {true, false}, lift = {false};
    for (size_t f = 0; f < buttons.size(); ++f) {
        const auto [p, i] = frameOf[f];
        SCOPED_TRACE(std::string(phases[p].name) + ", frame " + std::to_string(i + 1));
        switch (p) {
        case 0:
        case 4:
            // The switching frame lets go of the button drag mode held and
            // draws nothing, least of all a line from the last stroke.
            if (i == 19) {
                EXPECT_EQ(buttons[f], lift);
                EXPECT_FALSE(downAfter[f]);
            } else {
                EXPECT_TRUE(downAfter[f]);
            }
            break;
        case 1:
        case 5:
            EXPECT_EQ(buttons[f], none);
            EXPECT_FALSE(downAfter[f]);
            break;
        case 2:
            EXPECT_EQ(buttons[f], click) << "one stroke segment";
            break;
        case 3:
            // Onto the spot once, then still until the switch back to drag.
            if (i == 0)
                EXPECT_EQ(buttons[f], click);
            else if (i < 19)
                EXPECT_EQ(buttons[f], none);
            else
                EXPECT_TRUE(downAfter[f]);
            break;
        }
    }
    EXPECT_FALSE(readPointer().leftDown);
    cues->waitForPlays(3);
}

// A light at rest switches the mode once, however long it rests: from drag
// mode, one release and no press over 90 frames, and one cue; moved and held
// again, it switches back once.
TEST_F(DrawMode, ARestingLightSwitchesOnce) {
    const cv::Point first(200, 200), second(260, 240);
    std::vector<cv::Mat> pictures(90, lightPicture(pictureSize, first));
    const size_t moved = pictures.size();
    for (int i = 1; i <= 4; ++i) pictures.push_back(lightPicture(pictureSize, first + (second - first) * i / 4));
    const size_t restsAgain = pictures.size();
    pictures.insert(pictures.end(), 60, lightPicture(pictureSize, second));
    const std::string path = dir.path() + "/rest.avi";
    writeRecording(path, pictures);
    const std::vector<cv::Mat> recording = readRecording(path);
    ASSERT_EQ(recording.size(), pictures.size());

    ButtonLogger logger(QRect(320, 0, 1600, 1080));
    std::vector<std::vector<bool>> buttons;  // per frame: presses (true) and releases
    useFakeCamera(root->devices(), recording, [&](int served) {
        if (served > 0) buttons.push_back(logger.take());
    });
    trackToTheEnd(root.get());
    ASSERT_EQ(buttons.size(), pictures.size());

    const auto during = [&](size_t from, size_t to) {
        std::vector<bool> all;
        for (size_t f = from; f < to; ++f) all.insert(all.end(), buttons[f].begin(), buttons[f].end());
        return all;
    };
    EXPECT_EQ(during(0, 1), std::vector<bool>{true}) << "drag mode presses where the light shows";
    EXPECT_EQ(during(1, moved), std::vector<bool>{false}) << "the rest: one switch, which lets go";
    // Strokes of draw mode while it moves, then the rest switches back to
    // drag mode, which presses once and holds.
    EXPECT_EQ(during(restsAgain, pictures.size()), std::vector<bool>{true});
    const auto plays = cues->waitForPlays(2);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].path, platform::assetPath(platform::assets::drawingCue));
    EXPECT_EQ(plays[1].path, platform::assetPath(platform::assets::draggingCue));
}

}  // namespace
