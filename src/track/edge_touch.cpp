// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track/edge_touch.h"

#include "platform/mouse.h"

namespace track {
namespace {

using store::EdgeAction;

void enter(platform::Mouse& mouse, EdgeAction action, const EdgeTouch& touch, const SteadyNow& now) {
    switch (action) {
        case EdgeAction::rightClick:
            mouse.click(platform::Button::right);
            return;
        case EdgeAction::middleClick:
            mouse.click(platform::Button::middle);
            return;
        case EdgeAction::doubleClick:
            doubleClick(mouse, touch.doubleClickTime, now);
            return;
        case EdgeAction::none:
        // Neither needs a press: edgeStep has already moved the pointer to the entry point.
        case EdgeAction::hover:
            return;
    }
}

}  // namespace

EdgeAction actionOf(const store::EdgeActions& actions, Edge edge) {
    switch (edge) {
        case Edge::left: return actions.left;
        case Edge::right: return actions.right;
        case Edge::top: return actions.top;
        case Edge::bottom: return actions.bottom;
    }
    return EdgeAction::none;
}

void edgeStep(EdgeTouch& touch, PointerState& state, const platform::Devices& devices, Light light,
              std::optional<cv::Point2d> target, std::optional<Edge> beyond, const SteadyNow& now) {
    if (!target) {
        // Without a target the touch is over. What is armed is decided anew in each such frame, so
        // a single frame with no light beyond an edge disarms it, and the next touch is the
        // mode's.
        touch.touching.reset();
        const EdgeAction action = beyond ? actionOf(touch.actions, *beyond) : EdgeAction::none;
        if (action != EdgeAction::none)
            touch.armed = action;
        else
            touch.armed.reset();
        movePointer(state, devices, std::nullopt, std::nullopt);
        return;
    }
    // An edge whose action is none never arms, so a light entering there is handled by the mode as
    // usual.
    if (!touch.armed && !touch.touching) {
        movePointer(state, devices, light, target);
        return;
    }
    movePointer(state, devices, std::nullopt, std::nullopt);
    platform::Mouse& mouse = *devices.mouse;
    // The move comes before the click, so that the click lands at the entry point.
    mouse.move(target->x, target->y);
    if (touch.armed) {
        // The action passes from armed to touching, so it is carried out once; later frames of the
        // same touch only move the pointer.
        touch.touching = touch.armed;
        touch.armed.reset();
        enter(mouse, *touch.touching, touch, now);
    }
}

}  // namespace track
