// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>

#include <QWidget>

#include "capture/capture_thread.h"
#include "vision/calibration_launcher.h"
#include "vision/camera_view_launcher.h"
#include "vision/tracking_launcher.h"
#include "vision_interface/vision.h"

namespace gui {
namespace {

class VisionModule : public vision::Module {
public:
    bool startTracking(vision::Host& host) override {
        return gui::startTracking(host.widget(), host.settings(), host.devices(),
                                  [&host](bool going) { host.trackingChanged(going); });
    }
    void startCalibration(vision::Host& host) override { gui::startCalibration(host); }
    void openCameraView(vision::Host& host) override {
        gui::openCameraView(host.widget(), host.settings(), host.devices(),
                            [&host](const store::Settings& saved) { host.settingsKept(saved); });
    }
    bool tracking(vision::Host& host) const override { return currentRun(host.widget()) != nullptr; }
    void stopTracking(vision::Host& host) override { gui::stopTracking(host.widget()); }
    void settleCameras() override { platform::CaptureThread::settle(std::chrono::milliseconds(500)); }
};

}  // namespace
}  // namespace gui

extern "C" vision::Module* corvana_vision_create() {
    static gui::VisionModule module;
    return &module;
}
