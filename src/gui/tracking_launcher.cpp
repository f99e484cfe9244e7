// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/tracking_launcher.h"

#include <QPointer>
#include <QWidget>
#include <memory>

#include "base/failure.h"
#include "gui/input_block.h"
#include "gui/pointer_for_run.h"
#include "gui/run_choices.h"
#include "platform/camera.h"
#include "platform/highgui.h"
#include "platform/mouse.h"
#include "sharedmodules/messagebox.h"
#include "store/profile.h"
#include "store/settings.h"
#include "store/textfile.h"
#include "track/run.h"

namespace gui {
namespace {

const char* const noProfileText = "No Profile Detected.\nClick CALIBRATION to create a profile";
const char* const profileFailureText = "Unexpected Error.\nClick CALIBRATION to create a profile\n\n";

// What a run holds besides itself: the main window out of sight, its close
// requests kept from ending the program under the run, and the pointer back
// end of the session. All of it ends with the run.
struct RunSurroundings {
    RunSurroundings(QWidget* root, const store::Resolution& screen, const platform::Devices& devices)
        : root(root), pointer(screen, devices.mouse, devices.chosen.pointer), closeGuard(root) {}
    QPointer<QWidget> root;
    PointerForRun pointer;
    InputBlock closeGuard;
};

void reportProfileFailure(const std::string& description) {
    sharedmodules::warning("Error", profileFailureText + description);
}

// What kept the run from starting, before anything was hidden or opened.
void reportNotStarted(const base::Failure& failure) {
    sharedmodules::warning("Error", std::string(failure.what()) + "\nTracking was not started.");
}

void reportCameraStopped(const std::string& cameraName) {
    sharedmodules::warning("Error", "The camera stopped giving pictures: nothing came from the " + cameraName +
                                        " for 5 seconds, so tracking has ended.\nCheck its cable, "
                                        "then click START again.");
}

// The box about the run's end, after the run has let go of the button and
// the camera. A failure is read over the status window still showing, the
// rest once it is gone.
void reportEnd(track::RunEnd end, const std::string& failure, const std::string& cameraName) {
    switch (end) {
        case track::RunEnd::profileUnusable:
            reportProfileFailure(failure);
            break;
        case track::RunEnd::failed:
            sharedmodules::warning("Error", failure + "\nTracking has ended.");
            break;
        default:
            break;
    }
    platform::closeAllWindows();
    switch (end) {
        case track::RunEnd::noPicture:
            sharedmodules::warning("Error", failure);
            break;
        case track::RunEnd::cameraStopped:
            reportCameraStopped(cameraName);
            break;
        default:
            break;
    }
}

// The profile as stored, or nothing after a box saying why not.
std::optional<store::Calibration> storedCalibration() {
    std::string text;
    try {
        text = store::readWhole(store::profilePath());
    } catch (const base::Failure& failure) {
        reportNotStarted(failure);
        return std::nullopt;
    }
    if (store::isEmptyProfile(text)) {
        sharedmodules::warning("Error", noProfileText);
        return std::nullopt;
    }
    try {
        return store::parseProfile(text);
    } catch (const base::Failure& failure) {
        reportProfileFailure(failure.what());
        return std::nullopt;
    }
}

}  // namespace

track::Run* currentRun(QWidget* root) {
    for (auto* run : root->findChildren<track::Run*>(QString(), Qt::FindDirectChildrenOnly))
        if (!run->over()) return run;
    return nullptr;
}

void stopTracking(QWidget* root) {
    if (track::Run* run = currentRun(root)) run->stop();
}

track::Run* startTracking(QWidget* root, const store::Settings& settings, platform::Devices devices) {
    if (currentRun(root)) return nullptr;
    store::Resolution screen;
    std::string camera;
    try {
        screen = screenForRun(settings, platform::listScreens(), devices.chosen);
        camera = cameraForRun(settings, devices.chosen);
    } catch (const base::Failure& failure) {
        reportNotStarted(failure);
        return nullptr;
    }
    const std::optional<store::Calibration> calibration = storedCalibration();
    if (!calibration) return nullptr;
    // Asked for while the window is still in view: the desktop may ask the
    // user to allow it.
    std::shared_ptr<RunSurroundings> surroundings;
    try {
        surroundings = std::make_shared<RunSurroundings>(root, screen, devices);
    } catch (const base::Failure& failure) {
        reportNotStarted(failure);
        return nullptr;
    }
    root->hide();
    devices.mouse = surroundings->pointer.mouse();
    devices.openCamera = platform::cameraOf(devices, camera, "START");
    auto* run = new track::Run(*calibration, screen, std::move(devices), root);
    run->setSteadiness(settings.steadiness);
    QObject::connect(run, &track::Run::finished, root, [run, surroundings, camera](track::RunEnd end) mutable {
        reportEnd(end, run->failure(), platform::cameraName(camera));
        const QPointer<QWidget> root = surroundings->root;
        // The portal session closes, and the window takes input again.
        surroundings.reset();
        platform::releaseLeftButtonIfHeld();
        if (root) root->show();
        run->deleteLater();
    });
    run->begin();
    return run;
}

}  // namespace gui
