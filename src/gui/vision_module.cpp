// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>

#include "gui/calibration_launcher.h"
#include "gui/camera_view_launcher.h"
#include "gui/mainwin.h"
#include "gui/tracking_launcher.h"
#include "gui/vision.h"
#include "platform/capture_thread.h"

namespace gui {
namespace {

// Passes the Vision interface's calls on to the tracking, calibration and camera view launchers
// and to the capture threads, and keeps no state of its own.
class VisionModule : public Vision {
public:
    bool startTracking(QWidget* root, const store::Settings& settings, const platform::Devices& devices) override {
        return gui::startTracking(root, settings, devices);
    }
    void startCalibration(MainWindow& root) override { gui::startCalibration(root); }
    void openCameraView(QWidget* root, const store::Settings& settings,
                        std::function<void(const store::Settings&)> kept) override {
        // The view is opened from the main window's settings page, and works
        // with that window's devices.
        auto* window = dynamic_cast<MainWindow*>(root);
        // A root that is not a MainWindow has no devices to lend, so the view then gets the real
        // ones.
        gui::openCameraView(root, settings, window ? window->devices() : platform::realDevices(), std::move(kept));
    }
    // A run that is over but still waits for its deleteLater does not count.
    bool tracking(QWidget* root) const override { return currentRun(root) != nullptr; }
    void settleCameras() override { platform::CaptureThread::settle(std::chrono::milliseconds(500)); }
};

}  // namespace
}  // namespace gui

extern "C" gui::Vision* corvana_vision_create() {
    // Built on the first call and shared by all later ones; callers must not delete it.
    static gui::VisionModule module;
    return &module;
}
