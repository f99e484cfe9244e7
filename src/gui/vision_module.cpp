// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/calibration_launcher.h"
#include "gui/tracking_launcher.h"
#include "gui/vision.h"
#include "platform/highgui.h"

namespace gui {
namespace {

// The tracking run's status window, up for exactly as long as a run lasts.
const char* const trackingWindow = "Corvana";

class VisionModule : public Vision {
public:
    void startTracking(QWidget* root) override { gui::startTracking(root); }
    void startCalibration(MainWindow& root) override { gui::startCalibration(root); }
    bool tracking() override { return platform::windowVisible(trackingWindow); }
};

}  // namespace
}  // namespace gui

extern "C" gui::Vision* corvana_vision_create() {
    static gui::VisionModule module;
    return &module;
}
