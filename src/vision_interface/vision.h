// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/devices.h"
#include "store/settings.h"

class QWidget;

// The whole boundary between the shell and the vision module (the camera,
// calibration, tracking and the camera view, with the vision libraries they
// pull in), which is loaded the first time the user needs it. Each side
// knows the other only through these two interfaces.
namespace vision {

// What the module is handed by the window that asks for its work, in place
// of that window: what to work with, and whom to tell when work begins and
// ends.
class Host {
public:
    virtual ~Host() = default;
    // Where the module's work belongs: the parent of its runs and windows,
    // hidden while a run goes on.
    virtual QWidget* widget() = 0;
    // The settings as last saved.
    virtual const store::Settings& settings() const = 0;
    virtual const platform::Devices& devices() const = 0;
    // Told as a calibration begins, and once it has ended and its boxes have
    // been answered.
    virtual void calibrationChanged(bool going) = 0;
    // Told as a run begins, and once it has ended and its boxes have been
    // answered; meanwhile Module::stopTracking ends it.
    virtual void trackingChanged(bool going) = 0;
    // Told when the module has saved a choice made in its own windows (the
    // camera view's exposure), with the settings as saved, so that a later
    // save of the host's own keeps it.
    virtual void settingsKept(const store::Settings& saved) = 0;
};

// What the module does for a host. Each call returns at once: the work goes
// on in the event loop.
class Module {
public:
    virtual ~Module() = default;
    // True when a run started.
    virtual bool startTracking(Host& host) = 0;
    virtual void startCalibration(Host& host) = 0;
    virtual void openCameraView(Host& host) = 0;
    // Whether a run is going on for this host.
    virtual bool tracking(Host& host) const = 0;
    // Ends the host's run, as ESC does; nothing when none is going on.
    virtual void stopTracking(Host& host) = 0;
    // Waits a little for cameras let go of to close their devices, as the
    // program ends.
    virtual void settleCameras() = 0;
};

}  // namespace vision

// What the module exports: the one way in.
extern "C" vision::Module* corvana_vision_create();
