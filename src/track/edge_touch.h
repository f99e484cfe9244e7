// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <optional>

#include <opencv2/core/types.hpp>

#include "platform/devices.h"
#include "store/settings.h"
#include "track/double_click.h"
#include "track/edge_zones.h"
#include "track/pointer.h"

namespace track {

store::EdgeAction actionOf(const store::EdgeActions& actions, Edge edge);

// A touch that comes in from beyond an edge of the screen, over one run.
struct EdgeTouch {
    store::EdgeActions actions;
    // The desktop's double-click time.
    std::chrono::milliseconds doubleClickTime{400};
    // The light shows beyond an edge with this action: the touch it makes
    // when it enters the screen does that.
    std::optional<store::EdgeAction> armed;
    // The touch that came in so goes on, until the light vanishes.
    std::optional<store::EdgeAction> touching;

    // What the status window shows: the action to come, or going on.
    std::optional<store::EdgeAction> pending() const { return touching ? touching : armed; }
};

// The pointer stage of a frame with the edges' actions: `target` where the
// light on the screen sends the pointer (none without one), `beyond` the
// edge beyond which it shows instead. A light beyond an edge moves and
// presses nothing; the touch that follows its entry moves the pointer with
// no button, after the edge's click at the entry point, and the mode sees
// no light meanwhile: it neither switches nor strokes. Any other frame is
// the mode's.
void edgeStep(EdgeTouch& touch, PointerState& state, const platform::Devices& devices, Light light,
              std::optional<cv::Point2d> target, std::optional<Edge> beyond, const SteadyNow& now);

}  // namespace track
