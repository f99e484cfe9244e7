// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vision/run_choices.h"

#include <QCoreApplication>
#include <filesystem>

#include "base/failure.h"
#include "platform/camera_source.h"
#include "platform/pointer_choice.h"

namespace vision {
namespace {

// Settles which screen area, monitor and camera a run uses by weighing the choices made for this
// start against the saved settings. A non-empty choice for this start wins over the saved one,
// though on the portal path the monitor chosen for the start leaves the area alone. What cannot be
// used ends in base::Failure with a text for the user, so callers catch it before they open
// anything. Nothing is kept between calls; the results depend on the arguments, the pointer
// environment and whether the saved camera path exists.
platform::ScreenInfo connected(const std::vector<platform::ScreenInfo>& screens, const std::string& name) {
    const std::optional<platform::ScreenInfo> screen = platform::findScreen(screens, name);
    if (!screen)
        throw base::Failure(QCoreApplication::translate("RunChoices", "The monitor \"%1\" chosen for tracking is not connected (the monitors "
                                                      "now are %2).\nConnect it, or choose another monitor on the "
                                                      "settings page.")
                                .arg(QString::fromStdString(name), QString::fromStdString(platform::screenNames(screens)))
                                .toStdString());
    return *screen;
}

// Refused before anything is opened, so that the user learns what is
// accepted instead of meeting a camera that gives no picture.
std::string accepted(const std::string& camera) {
    const platform::CameraSource source = platform::cameraSource(camera);
    if (source.route == platform::CameraRoute::refused) throw base::Failure(source.refusal);
    return camera;
}

}  // namespace

// Unlike screenForRun, this neither asks which pointer back end serves nor checks that the monitor
// is connected.
std::string watchedScreen(const store::Settings& settings, const platform::StartChoices& chosen) {
    return chosen.screen.empty() ? settings.screen : chosen.screen;
}

store::Resolution screenForRun(const store::Settings& settings, const std::vector<platform::ScreenInfo>& screens,
                               const platform::StartChoices& chosen) {
    // The same question PointerForRun::open asks, with the same inputs, so area and pointer agree
    // on whether the portal is used.
    const bool portal =
        platform::choosePointer(platform::pointerEnvironment(), chosen.pointer) == platform::PointerBackEnd::portal;
    // A monitor picked for this start brings its own size: one of 2560x1440 at left 1920, top 0
    // gives {2560, 1440, 1920, 0}, whatever width and height the settings hold.
    if (!chosen.screen.empty() && !portal) {
        const platform::ScreenInfo screen = connected(screens, chosen.screen);
        return {screen.width, screen.height, screen.left, screen.top};
    }
    store::Resolution area = store::resolutionOf(settings);
    // On the portal path the saved monitor is not looked up, so its being unplugged does not stop
    // the run here.
    if (settings.screen.empty() || portal) return area;
    const platform::ScreenInfo screen = connected(screens, settings.screen);
    area.left = screen.left;
    area.top = screen.top;
    return area;
}

std::string cameraForRun(const store::Settings& settings, const platform::StartChoices& chosen) {
    // With neither camera set this passes on the empty string, which stands for device 0. A camera
    // chosen for this start skips the existence check below.
    if (!chosen.camera.empty() || settings.camera.empty()) return accepted(chosen.camera);
    // Given an error code, exists() returns false instead of throwing when the path cannot be
    // examined, so that case gets the same message as a missing camera.
    std::error_code error;
    if (!std::filesystem::exists(settings.camera, error))
        throw base::Failure(QCoreApplication::translate("RunChoices", "The camera chosen on the settings page (%1) is not connected.\n"
                                                      "Connect it, or choose another camera on the settings page.")
                                .arg(QString::fromStdString(settings.camera))
                                .toStdString());
    return accepted(settings.camera);
}

platform::CameraControls cameraControlsFor(const store::Settings& settings) {
    platform::CameraControls controls;
    controls.exposure = settings.exposure;
    return controls;
}

}  // namespace vision
