// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/assets.h"
#include "platform/paths.h"
#include "support/recording_mouse.h"
#include "support/recording_sound.h"
#include "track/pointer.h"

using track::Light;
using track::PointerState;

namespace {

constexpr int width = 800;
constexpr int height = 600;

class PointerLogic : public ::testing::Test {
protected:
    void SetUp() override {
        mouse = useRecordingMouse(devices);
        sound = useRecordingSound(devices);
    }

    // Runs the per-frame step for each light and gives the mouse calls it made.
    std::vector<MouseCall> frames(const std::vector<Light>& lights) {
        // The log is emptied first, so the result covers this batch alone, while the state keeps
        // its count: still(19, p) and then still(1, p) make twenty frames at one place.
        mouse->calls.clear();
        for (const Light& light : lights) track::pointerStep(state, devices, light, width, height, {0, 0});
        return mouse->calls;
    }
    std::vector<MouseCall> still(int count, cv::Point at) { return frames(std::vector<Light>(count, at)); }

    // Takes the expected position from screenPosition itself, so tests that use it check behaviour
    // and not scaling. The scaling is pinned with plain numbers in the tests just below.
    static cv::Point2d screen(cv::Point p) { return track::screenPosition(p, width, height, {0, 0}); }

    platform::Devices devices;
    std::shared_ptr<MouseLog> mouse;
    std::shared_ptr<RecordingSound> sound;
    PointerState state;
};

TEST_F(PointerLogic, ScalesTheWorkingSquareOntoTheScreen) {
    // The working square is 1000 units a side: 500 * 800 / 1000 = 400 across and 500 * 600 / 1000
    // = 300 down.
    track::drag(*devices.mouse, {500, 500}, width, height, {0, 0});
    EXPECT_EQ(mouse->calls, (std::vector<MouseCall>{MouseCall::move(400.0, 300.0), MouseCall::press()}));

    // Positions stay fractional: 999 gives 799.2 and 599.4, short of the screen's width and
    // height, and is not rounded.
    const cv::Point2d edge = track::screenPosition({999, 999}, width, height, {0, 0});
    EXPECT_NEAR(edge.x, 799.2, 1e-9);
    EXPECT_NEAR(edge.y, 599.4, 1e-9);
    EXPECT_EQ(track::screenPosition({0, 0}, width, height, {0, 0}), cv::Point2d(0, 0));
}

// A monitor right of another starts at its width: the same scaling, moved by
// the monitor's corner, in drag mode and in draw mode alike.
TEST_F(PointerLogic, AMonitorsCornerMovesEveryPositionByItself) {
    const cv::Point origin(1280, 40);
    EXPECT_EQ(track::screenPosition({500, 500}, width, height, origin), cv::Point2d(1680, 340));
    EXPECT_EQ(track::screenPosition({999, 999}, width, height, origin),
              track::screenPosition({999, 999}, width, height, {0, 0}) + cv::Point2d(1280, 40));
    // 250 scales to 200 and 750 to 450; the corner then adds 1280 and 40. A fresh state is in drag
    // mode, hence the press.
    track::pointerStep(state, devices, cv::Point(250, 750), width, height, origin);
    EXPECT_EQ(mouse->calls, (std::vector<MouseCall>{MouseCall::move(1480, 490), MouseCall::press()}));
    mouse->calls.clear();
    // The previous position is already a screen position with the corner in it, so it must come
    // out of the drag call unshifted.
    EXPECT_EQ(track::draw(*devices.mouse, {500, 500}, width, height, cv::Point2d(1480, 490), origin),
              cv::Point2d(1680, 340));
    EXPECT_EQ(mouse->calls,
              (std::vector<MouseCall>{MouseCall::move(1680, 340), MouseCall::drag(1480, 490, 1680, 340)}));
}

TEST_F(PointerLogic, DrawJoinsThePreviousPositionOnly) {
    // With no previous position there is nothing to join, so only a move is made. The returned
    // position is what a caller hands back as the previous one on the next frame.
    EXPECT_EQ(track::draw(*devices.mouse, {500, 500}, width, height, std::nullopt, {0, 0}), cv::Point2d(400, 300));
    EXPECT_EQ(mouse->calls, (std::vector<MouseCall>{MouseCall::move(400, 300)}));

    mouse->calls.clear();
    EXPECT_EQ(track::draw(*devices.mouse, {250, 500}, width, height, cv::Point2d(400, 300), {0, 0}), cv::Point2d(200, 300));
    EXPECT_EQ(mouse->calls, (std::vector<MouseCall>{MouseCall::move(200, 300), MouseCall::drag(400, 300, 200, 300)}));

    // A light that has not moved would click on the spot.
    mouse->calls.clear();
    EXPECT_EQ(track::draw(*devices.mouse, {250, 500}, width, height, cv::Point2d(200, 300), {0, 0}), cv::Point2d(200, 300));
    EXPECT_EQ(mouse->calls, (std::vector<MouseCall>{MouseCall::move(200, 300)}));
}

TEST_F(PointerLogic, EachRestSwitchesAfterTwentyFramesWithTheRightCue) {
    const std::vector<std::pair<bool, std::string>> switches = {
        {true, platform::assets::drawingCue}, {false, platform::assets::draggingCue}, {true, platform::assets::drawingCue}};
    for (size_t i = 0; i < switches.size(); ++i) {
        SCOPED_TRACE("switch " + std::to_string(i + 1));
        // Each round rests 100 units further right. At the same place the light would count as
        // still resting, and no second switch would come.
        const cv::Point light(300 + 100 * static_cast<int>(i), 500);
        const bool before = state.drawmode;
        still(19, light);
        EXPECT_EQ(state.drawmode, before) << "switched before the 20th frame";
        still(1, light);
        EXPECT_EQ(state.drawmode, switches[i].first);
        // A switch empties the window and its count, so the next one needs twenty new frames.
        EXPECT_EQ(state.count, 0);
        EXPECT_TRUE(state.hold.empty());
        const std::vector<Played> plays = sound->waitForPlays(i + 1);
        ASSERT_EQ(plays.size(), i + 1);
        EXPECT_EQ(plays[i].path, platform::assetPath(switches[i].second));
    }
}

// A light resting for 90 frames switches once, with one release and no
// press; only leaving the stillness test's reach, or going dark, lets the
// next rest switch again.
TEST_F(PointerLogic, ALightThatRestsSwitchesOnce) {
    const cv::Point rest(500, 500);
    const cv::Point2d at = screen(rest);
    still(19, rest);
    // The first 19 frames are cleared from the log. The first of the next 71 is the twentieth,
    // which switches: one release, then one move for each of the 71 frames.
    std::vector<MouseCall> expected = {MouseCall::release()};
    for (int i = 0; i < 71; ++i) expected.push_back(MouseCall::move(at.x, at.y));
    EXPECT_EQ(still(71, rest), expected);
    EXPECT_TRUE(state.drawmode);

    struct Next {
        const char* how;
        std::vector<Light> between;
        bool switchesBack;
    };
    // The wobble is about 4.24 units from the resting place and still counts as rest; 5 units does
    // not.
    const std::vector<Next> cases = {
        {"a wobble within reach", {cv::Point(503, 503)}, false},
        {"moved out of reach and back", {cv::Point(505, 500)}, true},
        {"gone for a frame", {std::nullopt}, true},
    };
    for (const Next& next : cases) {
        SCOPED_TRACE(next.how);
        state = PointerState{};
        still(20, rest);
        ASSERT_TRUE(state.drawmode);
        frames(next.between);
        // Thirty frames are more than the twenty a switch needs, so a missing switch back cannot
        // be put down to too short a rest.
        still(30, rest);
        EXPECT_EQ(state.drawmode, !next.switchesBack);
    }
    // One cue from the long rest above, three from the first rests of the cases and two from the
    // cases that switch back make six.
    EXPECT_EQ(sound->waitForPlays(6).size(), 6u) << "one cue for each first rest and each switch back";
}

TEST_F(PointerLogic, TheSwitchingFrameIsHandledInTheNewMode) {
    const cv::Point2d at = screen({500, 500});
    EXPECT_EQ(still(19, {500, 500}).back(), MouseCall::press());
    // Entering draw mode lifts the button drag mode held and only moves.
    EXPECT_EQ(still(1, {500, 500}), (std::vector<MouseCall>{MouseCall::release(), MouseCall::move(at.x, at.y)}));
    // A still light in draw mode moves and clicks nothing.
    EXPECT_EQ(still(5, {500, 500}), std::vector<MouseCall>(5, MouseCall::move(at.x, at.y)));
    sound->waitForPlays(1);
}

TEST_F(PointerLogic, SpreadDecidesTheSwitch) {
    // Measured from (500, 500), the first place is exactly 5 units away and the second about 4.24,
    // so the limit is pinned between the two.
    const std::vector<std::pair<cv::Point, bool>> cases = {{{503, 504}, false}, {{503, 503}, true}};
    for (const auto& [other, switches] : cases) {
        SCOPED_TRACE(std::to_string(other.x) + "," + std::to_string(other.y));
        state = PointerState{};
        std::vector<Light> lights;
        for (int i = 0; i < 20; ++i) lights.push_back(i % 2 ? cv::Point(500, 500) : other);
        frames(lights);
        EXPECT_EQ(state.drawmode, switches);
    }
    sound->waitForPlays(1);
}

TEST_F(PointerLogic, AFrameWithoutLightKeepsTheSwitchAwayForTwentyFrames) {
    still(10, {500, 500});
    frames({std::nullopt});
    // The last twenty frames are now the dark one and nineteen lit ones. One more lit frame pushes
    // the dark one out.
    still(19, {500, 500});
    EXPECT_FALSE(state.drawmode) << "switched with the dark frame still in the window";
    still(1, {500, 500});
    EXPECT_TRUE(state.drawmode);
    sound->waitForPlays(1);
}

TEST_F(PointerLogic, ReenteringDrawModeJoinsNothingToTheLastStroke) {
    still(20, {100, 100});
    ASSERT_TRUE(state.drawmode);
    still(20, {300, 300});
    ASSERT_FALSE(state.drawmode);
    const cv::Point2d back = screen({700, 700});
    EXPECT_EQ(still(19, {700, 700}).back(), MouseCall::press());
    // The last stroke ended at (240, 180). Had that position survived the time in drag mode, this
    // frame would also drag from there to (560, 420).
    EXPECT_EQ(still(1, {700, 700}), (std::vector<MouseCall>{MouseCall::release(), MouseCall::move(back.x, back.y)}));
    EXPECT_EQ(state.previous, back);
    sound->waitForPlays(3);
}

TEST_F(PointerLogic, AFrameWithoutLightReleasesTheButton) {
    const cv::Point2d kept(10, 20);
    for (bool drawmode : {false, true}) {
        SCOPED_TRACE(drawmode ? "draw mode" : "drag mode");
        state = PointerState{};
        state.drawmode = drawmode;
        state.previous = kept;
        EXPECT_EQ(frames({std::nullopt}), (std::vector<MouseCall>{MouseCall::release()}));
        // In draw mode the position is forgotten, so no line is drawn across the gap when the
        // light returns. Drag mode leaves the value alone.
        EXPECT_EQ(state.previous, drawmode ? std::nullopt : std::optional<cv::Point2d>(kept));
        // A dark frame takes a place in the hold window like a lit one.
        EXPECT_EQ(state.count, 1);
    }
}

}  // namespace

namespace {

// With smoothing on, the pointer goes to the smoothed position; the hold
// window still judges the light's own positions; a light lost starts afresh.
class SmoothedPointer : public PointerLogic {
protected:
    std::vector<MouseCall> timed(const std::vector<Light>& lights) {
        mouse->calls.clear();
        // Time stamps are a thirtieth of a second apart. The counter is a member, so time runs on
        // from one batch to the next instead of starting again at zero.
        for (const Light& light : lights) track::pointerStep(state, devices, light, width, height, {0, 0}, frame++ / 30.0);
        return mouse->calls;
    }
    int frame = 0;
};

TEST_F(SmoothedPointer, AJumpIsFollowedPartlyAndALostLightStartsAfresh) {
    track::setSteadiness(state, 50);
    timed({cv::Point(100, 100)});
    const std::vector<MouseCall> jump = timed({cv::Point(600, 100)});
    ASSERT_EQ(jump.size(), 2u);
    // Unsmoothed, the pointer would go from x = 80 straight to x = 480; smoothing must leave it
    // strictly between them.
    EXPECT_GT(jump[0].x, screen({100, 100}).x);
    EXPECT_LT(jump[0].x, screen({600, 100}).x);
    timed({std::nullopt});
    const cv::Point2d fresh = screen({300, 400});
    // A single dark frame drops the smoothing's past, so the new light lands exactly on its own
    // position, (240, 240), and is not pulled towards the old one.
    EXPECT_EQ(timed({cv::Point(300, 400)}).front(), MouseCall::move(fresh.x, fresh.y));
}

TEST_F(SmoothedPointer, TheModeSwitchJudgesTheLightsOwnPositions) {
    track::setSteadiness(state, 100);
    // Far apart, the smoothed pointer would barely move between them; the
    // light itself does not hold still, so nothing switches.
    std::vector<Light> lights;
    // The two places are 20 units apart, and forty frames are twice what a switch needs, so
    // judging the smoothed positions would show up as a switch.
    for (int i = 0; i < 40; ++i) lights.push_back(i % 2 ? cv::Point(500, 500) : cv::Point(520, 500));
    timed(lights);
    EXPECT_FALSE(state.drawmode);
    timed(std::vector<Light>(20, cv::Point(500, 500)));
    EXPECT_TRUE(state.drawmode);
    sound->waitForPlays(1);
}

TEST_F(SmoothedPointer, NoSteadinessLeavesPositionsExact) {
    track::setSteadiness(state, 50);
    // Setting nothing after a value must turn the smoothing off again: the jump now lands exactly
    // on (480, 60).
    track::setSteadiness(state, std::nullopt);
    timed({cv::Point(100, 100)});
    const cv::Point2d at = screen({600, 100});
    EXPECT_EQ(timed({cv::Point(600, 100)}).front(), MouseCall::move(at.x, at.y));
}

}  // namespace
