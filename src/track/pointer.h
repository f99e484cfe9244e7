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
    // Where the light rested when the mode last switched: it switches again
    // only once the light has left that spot or gone, so a resting light
    // does not flip the mode every twenty frames.
    std::optional<cv::Point> switchedAt;
    std::optional<cv::Point2d> previous;
    // Nothing unless the user asked for a steadier pointer: positions are
    // then exactly the light's.
    std::optional<OneEuroPoint> smoothing;
};

// Smooths the pointer positions of this run with the given steadiness
// (0 to 100); nothing turns smoothing off.
void setSteadiness(PointerState& state, std::optional<int> steadiness);

// The filter stage of a frame: where on the desktop the pointer goes for
// this light, a width x height screen with its corner at `origin`. With
// smoothing on, that is the smoothed position at `seconds` (the frame's time;
// the steady clock when not given). Nothing without a light, which starts
// the smoothing afresh.
std::optional<cv::Point2d> pointerTarget(PointerState& state, Light light, int width, int height, cv::Point origin,
                                         std::optional<double> seconds);

// The pointer stage: hold window (on the light's own position), mode switch
// (once per rest), then draw or drag to `target`, or the release of the left
// button when there is none, on the mouse of `devices`; the mode switch's cue
// plays on its sound. Entering draw mode lets the button go and starts
// without a previous position.
void movePointer(PointerState& state, const platform::Devices& devices, Light light,
                 std::optional<cv::Point2d> target);

// Both stages of one frame, the filter's then the pointer's.
void pointerStep(PointerState& state, const platform::Devices& devices, Light light, int width, int height,
                 cv::Point origin, std::optional<double> seconds = std::nullopt);

}  // namespace track
