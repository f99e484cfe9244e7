// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include <opencv2/core/types.hpp>

#include "platform/devices.h"
#include "track/hold.h"
#include "track/one_euro.h"

namespace track {

// Working-square position stretched onto a w x h screen whose top-left corner
// is `origin` in the desktop (a monitor right of another starts at its
// width), unrounded.
cv::Point2d screenPosition(cv::Point pos, int w, int h, cv::Point origin);

void drag(platform::Mouse& mouse, cv::Point pos, int w, int h, cv::Point origin);
// Moves to pos and joins the previous position with a left-button drag,
// unless there is none or the light has not moved.
cv::Point2d draw(platform::Mouse& mouse, cv::Point pos, int w, int h, std::optional<cv::Point2d> previous,
                 cv::Point origin);

// What the pointer logic keeps over one tracking run.
struct PointerState {
    Hold hold;
    int count = 0;
    bool drawmode = false;
    std::optional<cv::Point2d> previous;
    // Nothing unless the user asked for a steadier pointer: positions are
    // then exactly the light's.
    std::optional<OneEuroPoint> smoothing;
};

// Smooths the pointer positions of this run with the given steadiness
// (0 to 100); nothing turns smoothing off.
void setSteadiness(PointerState& state, std::optional<int> steadiness);

// One frame's turn: hold window, mode switch, then draw or drag, or the
// release of the left button when the frame has no light, on the mouse of
// `devices`; the mode switch's cue plays on its sound. Entering draw mode
// lets the button go and starts without a previous position. With smoothing
// on, the pointer goes to the smoothed position at `seconds` (the frame's time;
// the steady clock when not given) while the hold window still sees the
// light's own; a light that goes away starts the smoothing afresh. `origin`
// is the target monitor's corner on the desktop.
void pointerStep(PointerState& state, const platform::Devices& devices, Light light, int width, int height,
                 cv::Point origin, std::optional<double> seconds = std::nullopt);

}  // namespace track
