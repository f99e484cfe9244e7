// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
class QWidget;

namespace gui {

class MainWindow;

// The part of the program that sees: the camera, calibration and tracking,
// with the vision libraries they pull in. The main window comes up without
// them; they are loaded the first time the user needs them.
class Vision {
public:
    virtual ~Vision() = default;
    virtual void startTracking(QWidget* root) = 0;
    virtual void startCalibration(MainWindow& root) = 0;
    // Whether a tracking run's window is up.
    virtual bool tracking() = 0;
};

// The vision part, loaded on the first call. Null after an "Error" box has
// told the user that it is missing or broken.
Vision* vision();

// The vision part if it has been loaded, without loading it.
Vision* loadedVision();

}  // namespace gui

// What the vision module exports: the one way in.
extern "C" gui::Vision* corvana_vision_create();
