// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draw mode on the real X pointer, with the button events read back by an X
// client of their own: a still light must not click, and coming back to draw
// mode must not join the new stroke to the old one.
#include "support/tracking_fixture.h"
#include "gui/tracking_launcher.h"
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

}  // namespace
