// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/calibration_launcher.h"

#include <QCoreApplication>
#include <QPointer>
#include <exception>
#include <functional>
#include <memory>

#include "calibrate/corner_picking.h"
#include "gui/calibration_boxes.h"
#include "gui/busy_window.h"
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

// What a calibration holds besides itself: the main window in view but
// deaf, so that a second click on ">> CALIBRATION" cannot start a second
// calibration beside this one, and the boxes it speaks through.
struct CalibrationSurroundings {
    explicit CalibrationSurroundings(MainWindow& root) : busy(&root) {}
    BusyWindow busy;
    CalibrationBoxes boxes;
};

// `then` runs once the box about the outcome, if any, is answered.
void report(const calibrate::CalibrationOutcome& outcome, const std::function<void()>& then) {
    try {
        if (outcome.why == calibrate::NoProfile::failed) {
            sharedmodules::warning(sharedmodules::errorTitle(), outcome.failure, then);
            return;
        }
        if (!outcome.calibration && outcome.why == calibrate::NoProfile::notSaved) {
            // The user's own choice: nothing went wrong.
            sharedmodules::popUp(QCoreApplication::translate("CalibrationLauncher", "Not saved").toStdString(),
                                 QCoreApplication::translate("CalibrationLauncher", "The new profile was not saved; the previous one stays in use.").toStdString(),
                                 sharedmodules::BoxKind::information, [then](bool) { then(); });
            return;
        }
        if (!outcome.calibration || outcome.calibration->points.empty()) {
            sharedmodules::warning(QCoreApplication::translate("CalibrationLauncher", "Aborted").toStdString(), QCoreApplication::translate("CalibrationLauncher", "Calibration Process Aborted").toStdString(), then);
            return;
        }
        store::writeProfile(*outcome.calibration);
    } catch (const std::exception& failure) {
        // An unwritable profile keeps the old one; the user learns why.
        sharedmodules::warning(sharedmodules::errorTitle(), failure.what(), then);
        return;
    }
    then();
}

}  // namespace

void startCalibration(MainWindow& root) {
    root.showCalibrationNotice();
    const platform::Devices& devices = root.devices();
    auto surroundings = std::make_shared<CalibrationSurroundings>(root);
    platform::CameraFactory openCamera;
    try {
        openCamera = platform::cameraOf(devices, cameraForRun(root.settings(), devices.chosen),
                                        QCoreApplication::translate("CalibrationLauncher", "CALIBRATION").toStdString(),
                                        cameraControlsFor(root.settings()));
    } catch (const std::exception& failure) {
        const QPointer<MainWindow> window = &root;
        sharedmodules::warning(sharedmodules::errorTitle(), failure.what(), [window] {
            if (window) window->showHome();
        });
        return;
    }
    auto* calibrating = new calibrate::Calibrating(openCamera, platform::keysOf(devices), surroundings->boxes,
                                                   watchedMonitor(root.settings(), devices.chosen), &root);
    QObject::connect(calibrating, &calibrate::Calibrating::finished, &root, [calibrating, surroundings, &root] {
        const QPointer<MainWindow> window = &root;
        const QPointer<calibrate::Calibrating> over = calibrating;
        report(calibrating->outcome(), [over, surroundings, window] {
            if (over) over->deleteLater();
            if (window) window->showHome();
        });
    });
    calibrating->selectPoints();
}

}  // namespace gui
