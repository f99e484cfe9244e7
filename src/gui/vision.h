// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

#include "platform/devices.h"
#include "store/settings.h"

class QWidget;

namespace gui {

class MainWindow;

// The part of the program that sees: the camera, calibration, tracking and
// the camera view, with the vision libraries they pull in. The main window
// comes up without them; they are loaded the first time the user needs them.
class Vision {
public:
    virtual ~Vision() = default;
    // True when a run started; it goes on in the event loop, with `devices`.
    virtual bool startTracking(QWidget* root, const store::Settings& settings, const platform::Devices& devices) = 0;
    virtual void startCalibration(MainWindow& root) = 0;
    // `kept` hears of every choice the view saves, with the settings as saved.
    virtual void openCameraView(QWidget* root, const store::Settings& settings,
                                std::function<void(const store::Settings&)> kept) = 0;
    // Whether a tracking run is going on for this window.
    virtual bool tracking(QWidget* root) const = 0;
    // Waits a little for cameras let go of to close their devices, as the
    // program ends.
    virtual void settleCameras() = 0;
};

// The vision part, loaded on the first call. Null after an "Error" box has
// told the user that it is missing or broken.
Vision* vision();

// The vision part if it has been loaded, without loading it.
Vision* loadedVision();

}  // namespace gui

// What the vision module exports: the one way in.
extern "C" gui::Vision* corvana_vision_create();
