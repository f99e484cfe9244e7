// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

// How a camera is run for calibration, tracking and the camera view alike,
// so that all three see the light in the same colours: exposure and white
// balance by hand, focus left where it is.
struct CameraControls {
    int exposure = 0;  // in 100 µs steps, as V4L2 counts; the settings give it
    // A display's own white (D65): the screen the camera watches looks grey,
    // not tinted, and stays so while the light moves over it.
    int whiteBalance = 6500;  // kelvin
};

// What a camera can refuse, as the camera view names it.
enum class Control { exposure, whiteBalance, focus };

// What the camera made of the controls last set on it.
struct ControlsAnswer {
    enum class State {
        waiting,   // not written yet: the camera is still opening
        answered,  // written; `refused` holds what did not take
        recorded,  // a file or a stream: its picture is left as it came
    };
    State state = State::waiting;
    std::vector<Control> refused;
};

// One write of a VideoCapture property; false when the camera refused it.
using ControlWrite = std::function<bool(int property, double value)>;

// Writes `controls` one property at a time, each write checked, and gives
// the controls that did not take.
std::vector<Control> writeControls(const ControlWrite& write, const CameraControls& controls);

// The camera view's lines about the controls: the exposure, or that the
// camera keeps some of its own, or that a recording is shown as it came.
std::vector<std::string> controlsLines(const ControlsAnswer& answer, const CameraControls& controls);

}  // namespace platform
