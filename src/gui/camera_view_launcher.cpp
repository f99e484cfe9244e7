// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/camera_view_launcher.h"

#include <QCoreApplication>
#include <QPointer>

#include <exception>
#include <memory>
#include <optional>

#include "base/failure.h"
#include "calibrate/calibration_check.h"
#include "gui/busy_window.h"
#include "gui/run_choices.h"
#include "platform/camera.h"
#include "platform/highgui.h"
#include "platform/keys.h"
#include "sharedmodules/messagebox.h"
#include "store/profile.h"
#include "store/textfile.h"
#include "track/camera_view.h"

namespace gui {
namespace {

// The view is for setting up as well: without a usable profile it still
// shows the camera.
std::optional<store::Calibration> savedCalibration() {
    // Anything thrown while reading or parsing is not caught here but passes to openCameraView;
    // only an empty profile, or one whose corners have a problem, quietly becomes no calibration.
    const std::string text = store::readWhole(store::profilePath());
    if (store::isEmptyProfile(text)) return std::nullopt;
    store::Calibration calibration = store::parseProfile(text);
    if (calibrate::cornersProblem(calibration.points)) return std::nullopt;
    return calibration;
}

}  // namespace

// Runs in two stages. The camera's name and the saved calibration are settled first, and a
// base::Failure there ends in a box before anything is blocked or opened; another kind of
// exception passes on to the caller. Only then is the main window blocked and the view made, which
// reports its end through finished.
void openCameraView(QWidget* root, const store::Settings& settings, const platform::Devices& devices) {
    std::optional<store::Calibration> calibration;
    std::string camera;
    try {
        camera = cameraForRun(settings, devices.chosen);
        calibration = savedCalibration();
    } catch (const base::Failure& failure) {
        sharedmodules::warning(
            sharedmodules::errorTitle(),
            QCoreApplication::translate("CameraViewLauncher", "%1\nThe camera view was not opened.").arg(QString::fromStdString(failure.what())).toStdString());
        return;
    }
    // The main window refuses its commands while the view is up.
    auto block = std::make_shared<BusyWindow>(root);
    try {
        // cameraOf gives a factory, and the trailing pair of brackets calls it at once, so an
        // exception from opening the camera lands in the catch below and not in the event loop.
        auto* view = new track::CameraView(platform::cameraOf(devices, camera, QCoreApplication::translate("CameraViewLauncher", "Camera view").toStdString())(),
                                           platform::keysOf(devices), calibration, root);
        // The connection holds a share of the block and goes away with the view, so after a
        // finished view the main window takes commands again only once the view is deleted.
        QObject::connect(view, &track::CameraView::finished, view, [view, block, camera](track::ViewEnd end) {
            // The view counts as open until its box is answered.
            const QPointer<track::CameraView> gone = view;
            // deleteLater, because this can run inside the view's own signal. The guarded pointer
            // covers a view that is already gone when the box is answered.
            const auto over = [gone, block] {
                if (gone) gone->deleteLater();
            };
            if (end == track::ViewEnd::noPicture)
                sharedmodules::warning(sharedmodules::errorTitle(),
                                       QCoreApplication::translate("CameraViewLauncher", "The %1 gave no picture.\nCheck that it is connected and not in "
                                                                   "use by another program.")
                                           .arg(QString::fromStdString(platform::cameraName(camera)))
                                           .toStdString(),
                                       over);
            else if (end == track::ViewEnd::failed)
                sharedmodules::warning(
                    sharedmodules::errorTitle(),
                    QCoreApplication::translate("CameraViewLauncher", "The camera view stopped: %1").arg(QString::fromStdString(view->failure())).toStdString(), over);
            else
                over();
        });
        // Comes after the connection, so that an end reported while the view is being shown is
        // heard too.
        view->showCameraView();
    } catch (const std::exception& failure) {  // cv::Exception is one too
        platform::closeWindow(track::cameraViewTitle);
        sharedmodules::warning(sharedmodules::errorTitle(),
                               QCoreApplication::translate("CameraViewLauncher", "The camera view stopped: %1").arg(QString::fromUtf8(failure.what())).toStdString());
    }
}

}  // namespace gui
