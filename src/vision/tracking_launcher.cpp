// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vision/tracking_launcher.h"

#include <QCoreApplication>
#include <QPointer>
#include <functional>
#include <QWidget>
#include <memory>

#include "base/failure.h"
#include "capture/camera.h"
#include "shell/busy_window.h"
#include "highgui/highgui.h"
#include "platform/mouse.h"
#include "platform/stop_shortcut.h"
#include "shell/messagebox.h"
#include "store/profile.h"
#include "store/settings.h"
#include "store/textfile.h"
#include "track/run.h"
#include "vision/pointer_for_run.h"
#include "vision/run_choices.h"

namespace vision {
namespace {

// What a run holds besides itself: the main window out of sight and busy,
// the pointer back end of the session, and the desktop's "Stop tracking"
// shortcut where it offers one. All of it ends with the run.
struct RunSurroundings {
    RunSurroundings(QWidget* root, std::shared_ptr<PointerForRun> pointer, std::unique_ptr<shell::BusyWindow> busy)
        : root(root), pointer(std::move(pointer)), busy(std::move(busy)) {}
    QPointer<QWidget> root;
    std::shared_ptr<PointerForRun> pointer;
    std::unique_ptr<shell::BusyWindow> busy;
    std::unique_ptr<platform::StopShortcut> shortcut = std::make_unique<platform::StopShortcut>();
};

void reportProfileFailure(const std::string& description, std::function<void()> then = {}) {
    shell::warning(shell::errorTitle(),
                   QCoreApplication::translate("TrackingLauncher", "Unexpected Error.\nClick CALIBRATION to create a profile\n\n%1")
                       .arg(QString::fromStdString(description))
                       .toStdString(),
                   std::move(then));
}

// What kept the run from starting, before anything was hidden or opened.
void reportNotStarted(const base::Failure& failure, std::function<void()> then = {}) {
    shell::warning(shell::errorTitle(),
                   QCoreApplication::translate("TrackingLauncher", "%1\nTracking was not started.").arg(QString::fromStdString(failure.what())).toStdString(),
                   std::move(then));
}

void reportCameraStopped(const std::string& cameraName, std::function<void()> then) {
    shell::warning(shell::errorTitle(),
                   QCoreApplication::translate("TrackingLauncher", "The camera stopped giving pictures: nothing came from the %1 "
                                               "for 5 seconds, so tracking has ended.\nCheck its cable, then "
                                               "click START again.")
                       .arg(QString::fromStdString(cameraName))
                       .toStdString(),
                   std::move(then));
}

// The box about the run's end, after the run has let go of the button and
// the camera; `then` runs once it is answered. A failure is read over the
// status window still showing, the rest once it is gone.
void reportEnd(track::RunEnd end, const std::string& failure, const std::string& cameraName,
               std::function<void()> then) {
    auto windowsGone = [end, failure, cameraName, then] {
        platform::closeAllWindows();
        switch (end) {
            case track::RunEnd::noPicture:
                shell::warning(shell::errorTitle(), failure, then);
                break;
            case track::RunEnd::cameraStopped:
                reportCameraStopped(cameraName, then);
                break;
            default:
                then();
                break;
        }
    };
    switch (end) {
        case track::RunEnd::profileUnusable:
            reportProfileFailure(failure, windowsGone);
            break;
        case track::RunEnd::failed:
            shell::warning(shell::errorTitle(),
                           QCoreApplication::translate("TrackingLauncher", "%1\nTracking has ended.").arg(QString::fromStdString(failure)).toStdString(),
                           windowsGone);
            break;
        default:
            windowsGone();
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
        shell::warning(shell::errorTitle(),
                       QCoreApplication::translate("TrackingLauncher", "No Profile Detected.\nClick CALIBRATION to create a profile").toStdString());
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

namespace {

void begin(QWidget* root, const store::Settings& settings, const store::Calibration& calibration,
           const store::Resolution& screen, const std::string& camera, platform::Devices devices,
           std::shared_ptr<PointerForRun> pointer, std::unique_ptr<shell::BusyWindow> busy,
           const std::function<void(bool going)>& told) {
    auto surroundings = std::make_shared<RunSurroundings>(root, std::move(pointer), std::move(busy));
    root->hide();
    devices.mouse = surroundings->pointer->mouse();
    devices.openCamera = platform::cameraOf(
        devices, camera, QCoreApplication::translate("TrackingLauncher", "START").toStdString(), cameraControlsFor(settings));
    auto* run = new track::Run(calibration, screen, std::move(devices), root);
    run->setSteadiness(settings.steadiness);
    run->setLightCore(settings.lightCore);
    run->setEdges(settings.edges);
    // From every window, also on a Wayland desktop, where the run's ESC grab
    // hears the key only while an X window has the focus.
    QObject::connect(surroundings->shortcut.get(), &platform::StopShortcut::activated, run, &track::Run::stop);
    if (told) told(true);
    QObject::connect(run, &track::Run::finished, root, [run, told, surroundings, camera](track::RunEnd end) {
        if (told) told(false);
        surroundings->shortcut.reset();
        reportEnd(end, run->failure(), platform::cameraName(camera), [run, surroundings] {
            const QPointer<QWidget> root = surroundings->root;
            // The portal session closes, and the window takes input again.
            surroundings->pointer.reset();
            surroundings->busy.reset();
            platform::releaseLeftButtonIfHeld();
            if (root) root->show();
            run->deleteLater();
        });
    });
    run->begin();
}

}  // namespace

bool startTracking(QWidget* root, const store::Settings& settings, platform::Devices devices,
                   std::function<void(bool going)> told) {
    if (shell::busy(root)) return false;
    store::Resolution screen;
    std::string camera;
    try {
        screen = screenForRun(settings, platform::listScreens(), devices.chosen);
        camera = cameraForRun(settings, devices.chosen);
    } catch (const base::Failure& failure) {
        reportNotStarted(failure);
        return false;
    }
    const std::optional<store::Calibration> calibration = storedCalibration();
    if (!calibration) return false;
    // A run on its way while the desktop is asked for its pointer, in view:
    // the desktop may ask the user to allow it. The asking ends with its
    // owner.
    auto onItsWay = std::make_shared<std::unique_ptr<shell::BusyWindow>>(std::make_unique<shell::BusyWindow>(root));
    auto* asking = new QObject(root);
    const QPointer<QWidget> window = root;
    const platform::Devices given = devices;
    PointerForRun::open(
        screen, devices.mouse, devices.chosen.pointer, asking,
        [=, calibration = *calibration](std::shared_ptr<PointerForRun> pointer) {
            asking->deleteLater();
            std::unique_ptr<shell::BusyWindow> busy = std::move(*onItsWay);
            if (window)
                begin(window, settings, calibration, screen, camera, given, std::move(pointer), std::move(busy),
                      told);
        },
        [=](const std::string& why) {
            asking->deleteLater();
            onItsWay->reset();
            // At start-up the window waited hidden for the run.
            reportNotStarted(base::Failure(why), [window] {
                if (window) window->show();
            });
        });
    return true;
}

}  // namespace vision
