// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/camera_view_launcher.h"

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
    const std::string text = store::readWhole(store::profilePath());
    if (store::isEmptyProfile(text)) return std::nullopt;
    store::Calibration calibration = store::parseProfile(text);
    if (calibrate::cornersProblem(calibration.points)) return std::nullopt;
    return calibration;
}

}  // namespace

void openCameraView(QWidget* root, const store::Settings& settings, const platform::Devices& devices) {
    std::optional<store::Calibration> calibration;
    std::string camera;
    try {
        camera = cameraForRun(settings, devices.chosen);
        calibration = savedCalibration();
    } catch (const base::Failure& failure) {
        sharedmodules::warning("Error", std::string(failure.what()) + "\nThe camera view was not opened.");
        return;
    }
    // The main window refuses its commands while the view is up.
    auto block = std::make_shared<BusyWindow>(root);
    try {
        auto* view = new track::CameraView(platform::cameraOf(devices, camera, "Camera view")(),
                                           platform::keysOf(devices), calibration, root);
        QObject::connect(view, &track::CameraView::finished, view, [view, block, camera](track::ViewEnd end) {
            // The view counts as open until its box is answered.
            const QPointer<track::CameraView> gone = view;
            const auto over = [gone, block] {
                if (gone) gone->deleteLater();
            };
            if (end == track::ViewEnd::noPicture)
                sharedmodules::warning("Error", "The " + platform::cameraName(camera) +
                                                    " gave no picture.\nCheck that it is connected and not in use by "
                                                    "another program.",
                                       over);
            else if (end == track::ViewEnd::failed)
                sharedmodules::warning("Error", "The camera view stopped: " + view->failure(), over);
            else
                over();
        });
        view->showCameraView();
    } catch (const std::exception& failure) {  // cv::Exception is one too
        platform::closeWindow(track::cameraViewTitle);
        sharedmodules::warning("Error", std::string("The camera view stopped: ") + failure.what());
    }
}

}  // namespace gui
