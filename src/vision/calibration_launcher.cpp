// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vision/calibration_launcher.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>

#include "calibrate/corner_picking.h"
#include "capture/camera.h"
#include "shell/busy_window.h"
#include "highgui/keys.h"
#include "platform/screens.h"
#include "shell/messagebox.h"
#include "store/profile.h"
#include "vision/calibration_boxes.h"
#include "vision/run_choices.h"
#include "vision_interface/vision.h"

namespace vision {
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
    explicit CalibrationSurroundings(QWidget* root) : busy(root) {}
    shell::BusyWindow busy;
    CalibrationBoxes boxes;
};

// `then` runs once the box about the outcome, if any, is answered.
void report(const calibrate::CalibrationOutcome& outcome, const std::function<void()>& then) {
    try {
        if (outcome.why == calibrate::NoProfile::failed) {
            shell::warning(shell::errorTitle(), outcome.failure, then);
            return;
        }
        if (!outcome.calibration && outcome.why == calibrate::NoProfile::notSaved) {
            // The user's own choice: nothing went wrong.
            shell::popUp(QCoreApplication::translate("CalibrationLauncher", "Not saved").toStdString(),
                         QCoreApplication::translate("CalibrationLauncher", "The new profile was not saved; the previous one stays in use.").toStdString(),
                         shell::BoxKind::information, [then](bool) { then(); });
            return;
        }
        if (!outcome.calibration || outcome.calibration->points.empty()) {
            shell::warning(QCoreApplication::translate("CalibrationLauncher", "Aborted").toStdString(), QCoreApplication::translate("CalibrationLauncher", "Calibration Process Aborted").toStdString(), then);
            return;
        }
        store::writeProfile(*outcome.calibration);
    } catch (const std::exception& failure) {
        // An unwritable profile keeps the old one; the user learns why.
        shell::warning(shell::errorTitle(), failure.what(), then);
        return;
    }
    then();
}

}  // namespace

void startCalibration(Host& host) {
    host.calibrationChanged(true);
    const platform::Devices& devices = host.devices();
    auto surroundings = std::make_shared<CalibrationSurroundings>(host.widget());
    platform::CameraFactory openCamera;
    try {
        openCamera = platform::cameraOf(devices, cameraForRun(host.settings(), devices.chosen),
                                        QCoreApplication::translate("CalibrationLauncher", "CALIBRATION").toStdString(),
                                        cameraControlsFor(host.settings()));
    } catch (const std::exception& failure) {
        // The host lives as long as its widget.
        const QPointer<QWidget> window = host.widget();
        shell::warning(shell::errorTitle(), failure.what(), [window, &host] {
            if (window) host.calibrationChanged(false);
        });
        return;
    }
    auto* calibrating = new calibrate::Calibrating(openCamera, platform::keysOf(devices), surroundings->boxes,
                                                   watchedMonitor(host.settings(), devices.chosen), host.widget());
    QObject::connect(calibrating, &calibrate::Calibrating::finished, host.widget(), [calibrating, surroundings, &host] {
        const QPointer<QWidget> window = host.widget();
        const QPointer<calibrate::Calibrating> over = calibrating;
        report(calibrating->outcome(), [over, surroundings, window, &host] {
            if (over) over->deleteLater();
            if (window) host.calibrationChanged(false);
        });
    });
    calibrating->selectPoints();
}

}  // namespace vision
