// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "capture/camera_controls.h"
#include "platform/devices.h"
#include "platform/screens.h"
#include "store/settings.h"

namespace vision {

// Where tracking puts the working square for a run: the monitor chosen for
// this start, at its full size; else the monitor chosen in the settings, at
// the settings' width and height; else the desktop's top-left corner, as
// before monitors could be chosen. The desktop's own dialog picks the monitor
// on the portal path, so there only the size counts. Throws base::Failure
// naming a chosen monitor that is not connected.
store::Resolution screenForRun(const store::Settings& settings, const std::vector<platform::ScreenInfo>& screens,
                               const platform::StartChoices& chosen);

// The monitor the camera watches: the one chosen for this start, else the
// one in the settings; empty when none was chosen.
std::string watchedScreen(const store::Settings& settings, const platform::StartChoices& chosen);

// The camera a run, a calibration or the camera view opens: the one chosen
// for this start, else the one remembered in the settings, else device 0
// (empty). Throws base::Failure when the remembered camera is not there, or
// when the camera is one Corvana does not open (platform::cameraSource).
std::string cameraForRun(const store::Settings& settings, const platform::StartChoices& chosen);

// How the camera is run, the same for a run, a calibration and the camera
// view: the exposure the settings keep.
platform::CameraControls cameraControlsFor(const store::Settings& settings);

}  // namespace vision
