// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>

#include <QWidget>

#include "capture/capture_thread.h"
#include "vision/calibration_launcher.h"
#include "vision/camera_view_launcher.h"
#include "vision/tracking_launcher.h"
#include "vision_interface/vision.h"

namespace vision {
namespace {

// Carries the calls of the module interface over to the launchers and hands their news back to the
// host. It has no state of its own: each call works from the host it is given. The callbacks keep
// a reference to that host and can fire long after the call has returned, so the host must outlive
// the work it started.
class VisionModule : public Module {
public:
    bool startTracking(Host& host) override {
        return vision::startTracking(host.widget(), host.settings(), host.devices(),
                                     [&host](bool going) { host.trackingChanged(going); });
    }
    void startCalibration(Host& host) override { vision::startCalibration(host); }
    void openCameraView(Host& host) override {
        vision::openCameraView(host.widget(), host.settings(), host.devices(),
                               [&host](const store::Settings& saved) { host.settingsKept(saved); });
    }
    bool tracking(Host& host) const override { return currentRun(host.widget()) != nullptr; }
    void stopTracking(Host& host) override { vision::stopTracking(host.widget()); }
    void settleCameras() override { platform::CaptureThread::settle(std::chrono::milliseconds(500)); }
};

}  // namespace
}  // namespace vision

// Built on the first call and shared by later ones; the module keeps ownership, so callers must
// not delete the pointer.
extern "C" vision::Module* corvana_vision_create() {
    static vision::VisionModule module;
    return &module;
}
