// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vision/camera_view_launcher.h"

#include <QCoreApplication>
#include <QPointer>

#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "base/failure.h"
#include "calibrate/calibration_check.h"
#include "capture/camera.h"
#include "shell/busy_window.h"
#include "highgui/highgui.h"
#include "highgui/keys.h"
#include "shell/messagebox.h"
#include "store/conf_file.h"
#include "store/profile.h"
#include "store/textfile.h"
#include "track/camera_view.h"
#include "vision/run_choices.h"

namespace vision {
namespace {

// The view is for setting up as well: without a usable profile it still
// shows the camera.
std::optional<store::Calibration> savedCalibration() {
    const std::string text = store::readWhole(store::profilePath());
    if (store::isEmptyProfile(text)) return std::nullopt;
    store::Calibration calibration = store::parseProfile(text);
    if (calibrate::cornersProblem(calibration.points)) return std::nullopt;
    return calibration;
}

// Each choice is saved as it is made, with the other settings as the view
// was given them; a save that fails is told once, and the view goes on with
// the choice unsaved.
std::function<void(int)> keeperOf(const store::Settings& settings, std::function<void(const store::Settings&)> kept) {
    auto told = std::make_shared<bool>(false);
    return [settings, kept, told](int exposure) {
        store::Settings saved = settings;
        saved.exposure = exposure;
        try {
            store::writeConf(saved);
        } catch (const base::Failure& failure) {
            // Frames go on under the box: a second failure meanwhile is not told again.
            if (std::exchange(*told, true)) return;
            shell::warning(shell::errorTitle(),
                           std::string(failure.what()) + "\n" +
                               QCoreApplication::translate("CameraViewLauncher", "The exposure was not saved.")
                                   .toStdString());
            return;
        }
        if (kept) kept(saved);
    };
}

}  // namespace

void openCameraView(QWidget* root, const store::Settings& settings, const platform::Devices& devices,
                    std::function<void(const store::Settings&)> kept) {
    std::optional<store::Calibration> calibration;
    std::string camera;
    try {
        camera = cameraForRun(settings, devices.chosen);
        calibration = savedCalibration();
    } catch (const base::Failure& failure) {
        shell::warning(
            shell::errorTitle(),
            QCoreApplication::translate("CameraViewLauncher", "%1\nThe camera view was not opened.").arg(QString::fromStdString(failure.what())).toStdString());
        return;
    }
    // The main window refuses its commands while the view is up.
    auto block = std::make_shared<shell::BusyWindow>(root);
    try {
        const platform::CameraControls controls = cameraControlsFor(settings);
        auto* view = new track::CameraView(
            platform::cameraOf(devices, camera,
                               QCoreApplication::translate("CameraViewLauncher", "Camera view").toStdString(), controls)(),
            platform::keysOf(devices), calibration, controls, root);
        QObject::connect(view, &track::CameraView::exposureChosen, view, keeperOf(settings, std::move(kept)));
        QObject::connect(view, &track::CameraView::finished, view, [view, block, camera](track::ViewEnd end) {
            // The view counts as open until its box is answered.
            const QPointer<track::CameraView> gone = view;
            const auto over = [gone, block] {
                if (gone) gone->deleteLater();
            };
            if (end == track::ViewEnd::noPicture)
                shell::warning(shell::errorTitle(),
                               QCoreApplication::translate("CameraViewLauncher", "The %1 gave no picture.\nCheck that it is connected and not in "
                                                           "use by another program.")
                                   .arg(QString::fromStdString(platform::cameraName(camera)))
                                   .toStdString(),
                               over);
            else if (end == track::ViewEnd::failed)
                shell::warning(
                    shell::errorTitle(),
                    QCoreApplication::translate("CameraViewLauncher", "The camera view stopped: %1").arg(QString::fromStdString(view->failure())).toStdString(), over);
            else
                over();
        });
        view->showCameraView();
    } catch (const std::exception& failure) {  // cv::Exception is one too
        platform::closeWindow(track::cameraViewTitle);
        shell::warning(shell::errorTitle(),
                       QCoreApplication::translate("CameraViewLauncher", "The camera view stopped: %1").arg(QString::fromUtf8(failure.what())).toStdString());
    }
}

}  // namespace vision
