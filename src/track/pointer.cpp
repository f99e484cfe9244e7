// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track/pointer.h"

#include "calibrate/warp.h"
#include "platform/mouse.h"
#include "track/mode_switch.h"

namespace track {

cv::Point2d screenPosition(cv::Point pos, int w, int h, cv::Point origin) {
    const double side = calibrate::squareSide;
    return {origin.x + (pos.x / side) * w, origin.y + (pos.y / side) * h};
}

void drag(cv::Point pos, int w, int h, cv::Point origin) {
    const cv::Point2d screen = screenPosition(pos, w, h, origin);
    platform::Mouse& mouse = platform::mouse();
    mouse.move(screen.x, screen.y);
    mouse.press();
}

cv::Point2d draw(cv::Point pos, int w, int h, std::optional<cv::Point2d> previous, cv::Point origin) {
    const cv::Point2d screen = screenPosition(pos, w, h, origin);
    platform::Mouse& mouse = platform::mouse();
    mouse.move(screen.x, screen.y);
    // A drag onto the same spot is a click: a pen resting on the paper must
    // not click thirty times a second.
    if (previous && *previous != screen) mouse.drag(previous->x, previous->y, screen.x, screen.y);
    return screen;
}

void pointerStep(PointerState& state, Light light, int width, int height, cv::Point origin) {
    if (!setHold(state.count, state.hold, light)) ++state.count;
    if (!light) {
        platform::mouse().release();
        if (state.drawmode) state.previous.reset();
        return;
    }
    if (getHold(state.hold)) {
        state.count = 0;
        state.drawmode = changeMode(state.drawmode);
        if (state.drawmode) {
            // Drag mode held the button down, and the last stroke ended long
            // ago: a pen put down anew starts with the button up and joins
            // nothing.
            platform::mouse().release();
            state.previous.reset();
        }
    }
    if (state.drawmode)
        state.previous = draw(*light, width, height, state.previous, origin);
    else
        drag(*light, width, height, origin);
}

}  // namespace track
