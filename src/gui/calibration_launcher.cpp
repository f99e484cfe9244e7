// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/calibration_launcher.h"

#include <exception>

#include "calibrate/corner_picking.h"
#include "gui/input_block.h"
#include "gui/mainwin.h"
#include "gui/run_choices.h"
#include "platform/camera.h"
#include "platform/keys.h"
#include "platform/screens.h"
#include "sharedmodules/messagebox.h"
#include "store/profile.h"

namespace gui {
namespace {

// The monitor the camera watches, where one was chosen for this start or in
// the settings: the screen search shows its pictures there. Nothing (the
// primary screen) otherwise, or when that monitor is not connected.
QRect watchedMonitor(const store::Settings& settings, const platform::StartChoices& chosen) {
    const std::string named = watchedScreen(settings, chosen);
    if (named.empty()) return QRect();
    const std::optional<platform::ScreenInfo> screen = platform::findScreen(platform::listScreens(), named);
    return screen ? QRect(screen->left, screen->top, screen->width, screen->height) : QRect();
}

// The main window stays in view but takes no input meanwhile: HighGUI's key
// wait runs every Qt event, and a second click on ">> CALIBRATION" would
// otherwise start a calibration inside this one.
void runCalibration(MainWindow& root) {
    const InputBlock block(&root);
    try {
        calibrate::NoProfile why = calibrate::NoProfile::givenUp;
        const platform::Devices& devices = root.devices();
        const platform::CameraFactory openCamera =
            platform::cameraOf(devices, cameraForRun(root.settings(), devices.chosen), "CALIBRATION");
        const auto calibration = calibrate::selectPoints(openCamera, platform::keysOf(devices),
                                                         watchedMonitor(root.settings(), devices.chosen), &why);
        if (!calibration && why == calibrate::NoProfile::notSaved) {
            // The user's own choice: nothing went wrong.
            sharedmodules::popUp("Not saved", "The new profile was not saved; the previous one stays in use.",
                                 sharedmodules::BoxKind::information);
            return;
        }
        if (!calibration || calibration->points.empty()) {
            sharedmodules::warning("Aborted", "Calibration Process Aborted");
            return;
        }
        store::writeProfile(*calibration);
    } catch (const std::exception& failure) {
        // An unwritable profile keeps the old one; the user learns why.
        sharedmodules::warning("Error", failure.what());
    }
}

}  // namespace

void startCalibration(MainWindow& root) {
    root.showCalibrationNotice();
    runCalibration(root);
    root.showHome();
}

}  // namespace gui
