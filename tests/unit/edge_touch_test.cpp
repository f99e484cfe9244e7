// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a touch that comes in from beyond an edge does with the mouse.
#include <gtest/gtest.h>

#include "support/recording_mouse.h"
#include "support/recording_sound.h"
#include "track/double_click.h"
#include "track/edge_touch.h"

using store::EdgeAction;
using track::Edge;
using track::Light;

namespace {

constexpr int width = 1000;
constexpr int height = 1000;

// One frame: the light on the screen, or beyond an edge, or neither.
struct Frame {
    Light light;
    std::optional<Edge> beyond;
};

Frame on(int x, int y) { return {cv::Point(x, y), std::nullopt}; }
Frame beyond(Edge edge) { return {std::nullopt, edge}; }
const Frame gone{std::nullopt, std::nullopt};

// Letting go of a button that is up sends nothing in either back end; every
// frame without a touch of the mode's asks for it.
std::vector<MouseCall> withoutReleases(const std::vector<MouseCall>& calls) {
    std::vector<MouseCall> kept;
    for (const MouseCall& call : calls)
        if (call.kind != MouseCall::Release) kept.push_back(call);
    return kept;
}

class EdgeTouch : public ::testing::Test {
protected:
    void SetUp() override {
        mouse = useRecordingMouse(devices);
        sound = useRecordingSound(devices);
        touch.actions = {EdgeAction::hover, EdgeAction::rightClick, EdgeAction::doubleClick, EdgeAction::none};
    }

    std::vector<MouseCall> frames(const std::vector<Frame>& list) {
        mouse->calls.clear();
        for (const Frame& f : list) {
            const std::optional<cv::Point2d> target =
                track::pointerTarget(state, f.light, width, height, {0, 0}, std::nullopt);
            track::edgeStep(touch, state, devices, f.light, target, f.beyond,
                            [] { return std::chrono::steady_clock::time_point(); });
        }
        return withoutReleases(mouse->calls);
    }

    platform::Devices devices;
    std::shared_ptr<MouseLog> mouse;
    std::shared_ptr<RecordingSound> sound;
    track::PointerState state;
    track::EdgeTouch touch;
};

TEST_F(EdgeTouch, TheTouchFromBeyondAnEdgeDoesThatEdgesAction) {
    const MouseCall move1 = MouseCall::move(100, 500), move2 = MouseCall::move(120, 510);
    const MouseCall left = MouseCall::click(platform::Button::left);
    const struct {
        const char* how;
        std::vector<Frame> before;
        std::vector<MouseCall> touch;
    } cases[] = {
        {"right: a right click at the entry point, then moves", {beyond(Edge::right)},
         {move1, MouseCall::click(platform::Button::right), move2}},
        {"left: moves only", {beyond(Edge::left), beyond(Edge::left)}, {move1, move2}},
        {"top: a double click at the entry point, then moves", {beyond(Edge::top)}, {move1, left, left, move2}},
        {"the last edge seen counts", {beyond(Edge::top), beyond(Edge::right)},
         {move1, MouseCall::click(platform::Button::right), move2}},
        {"bottom has no action: the mode's", {beyond(Edge::bottom)}, {move1, MouseCall::press(), move2,
                                                                       MouseCall::press()}},
        {"gone in between: the mode's", {beyond(Edge::right), gone}, {move1, MouseCall::press(), move2,
                                                                       MouseCall::press()}},
        {"nothing beyond: the mode's", {gone}, {move1, MouseCall::press(), move2, MouseCall::press()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        state = {};
        touch.armed.reset();
        touch.touching.reset();
        EXPECT_EQ(frames(c.before), std::vector<MouseCall>{}) << "a light beyond an edge moves and presses nothing";
        EXPECT_EQ(frames({on(100, 500), on(120, 510)}), c.touch);
        // Once the light vanishes the next touch is the mode's again.
        EXPECT_EQ(frames({gone, on(300, 300)}), (std::vector<MouseCall>{MouseCall::move(300, 300), MouseCall::press()}));
    }
}

TEST_F(EdgeTouch, TheStatusWindowIsToldWhatIsToComeAndWhatGoesOn) {
    EXPECT_EQ(touch.pending(), std::nullopt);
    frames({beyond(Edge::right)});
    EXPECT_EQ(touch.pending(), EdgeAction::rightClick);
    frames({on(500, 500)});
    EXPECT_EQ(touch.pending(), EdgeAction::rightClick);
    frames({gone});
    EXPECT_EQ(touch.pending(), std::nullopt);
    frames({beyond(Edge::bottom)});
    EXPECT_EQ(touch.pending(), std::nullopt);
}

// A pointer resting during a hover is no hold: the mode stays, with no cue.
TEST_F(EdgeTouch, ARestingHoverSwitchesNoMode) {
    frames({beyond(Edge::left)});
    const std::vector<MouseCall> calls = frames(std::vector<Frame>(60, on(400, 400)));
    EXPECT_EQ(calls, std::vector<MouseCall>(60, MouseCall::move(400, 400)));
    EXPECT_FALSE(state.drawmode);
    frames({gone});
    frames(std::vector<Frame>(20, on(400, 400)));
    EXPECT_TRUE(state.drawmode) << "the mode's own touch still switches";
    EXPECT_EQ(sound->waitForPlays(1).size(), 1u);
}

// The clock moves on by `clickTakes` at every look, as if each click took
// that long to go out.
TEST(DoubleClick, TheSecondPressComesWithinTheDesktopsTime) {
    using namespace std::chrono_literals;
    const struct {
        std::chrono::milliseconds clickTakes;
        size_t clicks;
    } cases[] = {{0ms, 2}, {10ms, 2}, {399ms, 2}, {400ms, 3}, {2000ms, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.clickTakes.count()) + " ms a click");
        auto log = std::make_shared<MouseLog>();
        RecordingMouse mouse(log);
        std::chrono::steady_clock::time_point clock;
        track::doubleClick(mouse, 400ms, [&] {
            const auto now = clock;
            clock += c.clickTakes;
            return now;
        });
        EXPECT_EQ(log->calls, std::vector<MouseCall>(c.clicks, MouseCall::click(platform::Button::left)));
    }
}

}  // namespace
