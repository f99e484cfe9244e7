// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/tracking_launcher.h"

#include <QPointer>
#include <QWidget>
#include <exception>
#include <optional>

#include "gui/input_block.h"
#include "gui/pointer_for_run.h"
#include "gui/run_choices.h"
#include "platform/camera.h"
#include "platform/highgui.h"
#include "platform/mouse.h"
#include "sharedmodules/messagebox.h"
#include "base/failure.h"
#include "store/profile.h"
#include "store/settings.h"
#include "store/textfile.h"
#include "track/loop.h"

namespace gui {
namespace {

const char* const noProfileText = "No Profile Detected.\nClick CALIBRATION to create a profile";
const char* const failureText = "Unexpected Error.\nClick CALIBRATION to create a profile\n\n";

// The main window is out of sight for the whole run and comes back however
// the run ends; boxes about the run are shown before it does.
class HiddenForRun {
public:
    explicit HiddenForRun(QWidget* root) : root_(root) { root_->hide(); }
    ~HiddenForRun() {
        if (root_) root_->show();
    }
    HiddenForRun(const HiddenForRun&) = delete;
    HiddenForRun& operator=(const HiddenForRun&) = delete;

private:
    QPointer<QWidget> root_;
};

void reportFailure(const std::string& description) { sharedmodules::warning("Error", failureText + description); }

// What kept the run from starting, before anything was hidden or opened.
void reportNotStarted(const base::Failure& failure) {
    sharedmodules::warning("Error", std::string(failure.what()) + "\nTracking was not started.");
}

// A run whose camera shows nothing would otherwise look like a window that
// blinks and nothing else.
void reportNoPicture() {
    sharedmodules::warning("Error", "The " + platform::cameraName() +
                                        " gave no picture.\nCheck that it is connected and not "
                                        "in use by another program, then click START again.");
}

void run(QWidget* root, const store::Calibration& calibration, const store::Resolution& screen) {
    // HighGUI's key wait runs every pending Qt event, clicks on root included.
    const InputBlock block(root);
    // Asked for while the window is still in view: the desktop may ask the
    // user to allow it.
    std::optional<PointerForRun> pointer;
    try {
        pointer.emplace(screen);
    } catch (const base::Failure& failure) {
        reportNotStarted(failure);
        return;
    }
    const HiddenForRun hidden(root);
    try {
        switch (track::start(calibration, screen)) {
            case track::RunEnd::noPicture:
                reportNoPicture();
                break;
            case track::RunEnd::cameraStopped:
                sharedmodules::warning("Error", "The camera stopped giving pictures: nothing came from the " +
                                                    platform::cameraName() +
                                                    " for 5 seconds, so tracking has ended.\nCheck its cable, "
                                                    "then click START again.");
                break;
            case track::RunEnd::stopped:
                break;
        }
    } catch (const std::exception& failure) {  // cv::Exception is one too
        // The run has let go of the button and the camera itself; the rest
        // of its end comes after the box, so the user reads it before
        // anything moves.
        reportFailure(failure.what());
        platform::closeAllWindows();
        platform::releaseLeftButtonIfHeld();
    }
}

}  // namespace

void startTracking(QWidget* root, const store::Settings& settings) {
    store::Resolution screen;
    std::string text;
    try {
        screen = screenForRun(settings, platform::listScreens());
        useRememberedCamera(settings);
        text = store::readWhole(store::profilePath());
    } catch (const base::Failure& failure) {
        reportNotStarted(failure);
        return;
    }
    if (store::isEmptyProfile(text)) {
        sharedmodules::warning("Error", noProfileText);
        return;
    }
    store::Calibration calibration;
    try {
        calibration = store::parseProfile(text);
    } catch (const base::Failure& failure) {
        reportFailure(failure.what());
        return;
    }
    run(root, calibration, screen);
}

}  // namespace gui
