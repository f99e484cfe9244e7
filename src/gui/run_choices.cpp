// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/run_choices.h"

#include <cstdlib>
#include <filesystem>

#include "base/failure.h"
#include "platform/pointer_choice.h"

namespace gui {
namespace {

// Turns the saved settings and the environment into what a run uses: a working area on the
// desktop, and the camera named in CORVANA_CAMERA. An unset variable counts the same as an empty
// one, and then the settings decide. A lookup that finds no such monitor or camera ends in
// base::Failure.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

platform::ScreenInfo connected(const std::vector<platform::ScreenInfo>& screens, const std::string& name) {
    const std::optional<platform::ScreenInfo> screen = platform::findScreen(screens, name);
    if (!screen)
        throw base::Failure("The monitor \"" + name + "\" chosen for tracking is not connected (the monitors now are " +
                            platform::screenNames(screens) +
                            ").\nConnect it, or choose another monitor on the settings page.");
    return *screen;
}

}  // namespace

std::string screenForThisStart() { return environment("CORVANA_SCREEN"); }

store::Resolution screenForRun(const store::Settings& settings, const std::vector<platform::ScreenInfo>& screens) {
    const bool portal =
        platform::choosePointer(platform::pointerEnvironment(), "") == platform::PointerBackEnd::portal;
    const std::string named = screenForThisStart();
    if (!named.empty() && !portal) {
        const platform::ScreenInfo screen = connected(screens, named);
        return {screen.width, screen.height, screen.left, screen.top};
    }
    store::Resolution area = store::resolutionOf(settings);
    if (settings.screen.empty() || portal) return area;
    const platform::ScreenInfo screen = connected(screens, settings.screen);
    // Only the corner comes from the monitor: settings of 1280 by 720 and a monitor at left 1920,
    // top 0 give a 1280 by 720 area starting at 1920, 0.
    area.left = screen.left;
    area.top = screen.top;
    return area;
}

void useRememberedCamera(const store::Settings& settings) {
    // What this function itself last put there; any other value was given
    // for this start (--camera or CORVANA_CAMERA) and wins over the settings.
    static std::string setHere;
    const std::string current = environment("CORVANA_CAMERA");
    // If setHere is "/dev/video2", finding that same value lets a changed setting replace it,
    // while "/dev/video0" is taken as given from outside and kept.
    if (!current.empty() && current != setHere) return;
    if (settings.camera.empty()) {
        if (!setHere.empty()) unsetenv("CORVANA_CAMERA");
        setHere.clear();
        return;
    }
    std::error_code error;
    // With an error code exists() reports failure as false, so a path that cannot be examined
    // counts as not connected. The variable and setHere then keep their earlier values.
    if (!std::filesystem::exists(settings.camera, error))
        throw base::Failure("The camera chosen on the settings page (" + settings.camera +
                            ") is not connected.\nConnect it, or choose another camera on the settings page.");
    setenv("CORVANA_CAMERA", settings.camera.c_str(), 1);
    setHere = settings.camera;
}

}  // namespace gui
