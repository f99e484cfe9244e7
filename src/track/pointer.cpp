// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track/pointer.h"

#include <chrono>

#include "calibrate/warp.h"
#include "platform/mouse.h"
#include "track/mode_switch.h"

namespace track {
namespace {

void dragTo(platform::Mouse& mouse, cv::Point2d screen) {
    // Moving first means a button that is still up goes down at the light's place, not where the
    // pointer was left.
    mouse.move(screen.x, screen.y);
    mouse.press();
}

cv::Point2d drawTo(platform::Mouse& mouse, cv::Point2d screen, std::optional<cv::Point2d> previous) {
    mouse.move(screen.x, screen.y);
    // A drag onto the same spot is a click: a pen resting on the paper must
    // not click thirty times a second.
    if (previous && *previous != screen) mouse.drag(previous->x, previous->y, screen.x, screen.y);
    // Handed back even when nothing was drawn, so the caller can store it as the start of the next
    // frame's stroke.
    return screen;
}

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

cv::Point2d screenPosition(cv::Point pos, int w, int h, cv::Point origin) {
    const double side = calibrate::squareSide;
    // side is a double, so the division keeps its fraction: a light halfway across the square, on
    // a 1920 wide screen with origin.x 1920, gives 1920 + 0.5 * 1920 = 2880.
    return {origin.x + (pos.x / side) * w, origin.y + (pos.y / side) * h};
}

void drag(platform::Mouse& mouse, cv::Point pos, int w, int h, cv::Point origin) {
    dragTo(mouse, screenPosition(pos, w, h, origin));
}

cv::Point2d draw(platform::Mouse& mouse, cv::Point pos, int w, int h, std::optional<cv::Point2d> previous,
                 cv::Point origin) {
    return drawTo(mouse, screenPosition(pos, w, h, origin), previous);
}

void setSteadiness(PointerState& state, std::optional<int> steadiness) {
    state.smoothing.reset();
    if (steadiness) state.smoothing.emplace(steadinessParams(*steadiness));
}

std::optional<cv::Point2d> pointerTarget(PointerState& state, Light light, int width, int height, cv::Point origin,
                                         std::optional<double> seconds) {
    if (!light) {
        // Drops the filter's past but keeps its parameters; otherwise a light coming back
        // elsewhere would be pulled towards where it vanished.
        if (state.smoothing) state.smoothing->reset();
        return std::nullopt;
    }
    const cv::Point2d screen = screenPosition(*light, width, height, origin);
    if (!state.smoothing) return screen;
    return state.smoothing->filter(screen, seconds ? *seconds : steadySeconds());
}

void movePointer(PointerState& state, const platform::Devices& devices, Light light,
                 std::optional<cv::Point2d> target) {
    platform::Mouse& mouse = *devices.mouse;
    // Runs before the check for a target, so that a frame without light enters the window too and
    // a rest with a gap in it cannot switch the mode.
    if (!setHold(state.count, state.hold, light)) ++state.count;
    if (!target) {
        mouse.release();
        if (state.drawmode) state.previous.reset();
        state.switchedAt.reset();
        return;
    }
    // A target must come with a light, as pointerTarget ensures, since light is read unchecked
    // from here on. With a limit of 5, going from (100, 100) to (103, 104) is exactly 5 and counts
    // as leaving; (103, 103), about 4.2 away, does not.
    if (state.switchedAt && cv::norm(*light - *state.switchedAt) >= stillLimit) state.switchedAt.reset();
    if (!state.switchedAt && getHold(state.hold)) {
        state.switchedAt = *light;
        // getHold has just emptied the window, so the count given to setHold starts again with it.
        state.count = 0;
        state.drawmode = changeMode(state.drawmode, devices.sound);
        if (state.drawmode) {
            // Drag mode held the button down, and the last stroke ended long
            // ago: a pen put down anew starts with the button up and joins
            // nothing.
            mouse.release();
            state.previous.reset();
        }
    }
    // The frame that switches already acts in the new mode: entering draw mode only moves the
    // pointer, as previous is empty, while entering drag mode presses at once.
    if (state.drawmode)
        state.previous = drawTo(mouse, *target, state.previous);
    else
        dragTo(mouse, *target);
}

void pointerStep(PointerState& state, const platform::Devices& devices, Light light, int width, int height,
                 cv::Point origin, std::optional<double> seconds) {
    movePointer(state, devices, light, pointerTarget(state, light, width, height, origin, seconds));
}

}  // namespace track
