// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/camera_view_launcher.h"

#include <exception>
#include <optional>

#include "base/failure.h"
#include "calibrate/calibration_check.h"
#include "gui/input_block.h"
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
    // HighGUI's key wait runs every pending Qt event, clicks on root included.
    const InputBlock block(root);
    try {
        const auto opened = platform::cameraOf(devices, camera, "Camera view")();
        if (track::showCameraView(*opened, platform::keysOf(devices), calibration) == track::ViewEnd::noPicture)
            sharedmodules::warning("Error", "The " + platform::cameraName(camera) +
                                                " gave no picture.\nCheck that it is connected and not in use by "
                                                "another program.");
    } catch (const std::exception& failure) {  // cv::Exception is one too
        platform::closeWindow(track::cameraViewTitle);
        sharedmodules::warning("Error", std::string("The camera view stopped: ") + failure.what());
    }
}

}  // namespace gui
