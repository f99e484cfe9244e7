// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The vision module and the shell meet only at the two interfaces of
// vision_interface/vision.h: the module serves any host, and the main window is one.
#include <QAction>
#include <QPushButton>
#include <string>
#include <vector>

#include "shell/tray.h"
#include "support/highgui_window.h"
#include "support/scripted_camera.h"
#include "support/synthetic_video.h"
#include "support/tracking_fixture.h"
#include "vision_interface/vision.h"

namespace {

using Told = std::vector<std::string>;

cv::Mat lightInView() { return lightPicture(pictureSize, cv::Point(200, 200)); }

// A host that is not the program's window and writes down what it is told.
class RecordingHost : public vision::Host {
public:
    RecordingHost(const store::Settings& settings, const platform::Devices& devices)
        : saved(settings), kit(devices) {}

    QWidget* widget() override { return &window; }
    const store::Settings& settings() const override { return saved; }
    const platform::Devices& devices() const override { return kit; }
    void calibrationChanged(bool going) override { told.push_back(going ? "calibrating" : "calibration over"); }
    void trackingChanged(bool going) override { told.push_back(going ? "tracking" : "tracking over"); }
    void settingsKept(const store::Settings& kept) override { saved = kept; }

    QWidget window;
    store::Settings saved;
    platform::Devices kit;
    Told told;
};

class VisionBoundary : public TrackingFixture {
protected:
    vision::Module& module = *corvana_vision_create();
};

TEST_F(VisionBoundary, AnyHostGetsARunToldAboutAndStoppedThroughTheInterface) {
    RecordingHost host(storedSettings(), root->devices());
    const auto log = useScriptedCameras(host.kit, {{lightInView(), {}}});
    host.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));

    ASSERT_TRUE(module.startTracking(host));
    EXPECT_EQ(host.told, Told{"tracking"});
    EXPECT_TRUE(module.tracking(host));
    EXPECT_FALSE(module.tracking(*root));
    ASSERT_TRUE(QTest::qWaitFor([&] { return log->reads > 5; }, 60000));
    EXPECT_FALSE(host.window.isVisible());
    EXPECT_TRUE(root->isVisible());

    module.stopTracking(host);
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.told.size() > 1; }, 60000));
    EXPECT_EQ(host.told, (Told{"tracking", "tracking over"}));
    EXPECT_FALSE(module.tracking(host));
    EXPECT_TRUE(host.window.isVisible());
    EXPECT_EQ(log->released, 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(VisionBoundary, AnyHostIsToldAsACalibrationBeginsAndEnds) {
    RecordingHost host(storedSettings(), root->devices());
    const auto log = useScriptedCameras(
        host.kit, {{lightInView(), {waitUntil([] { return highguiShown("Calibration"); }), pause(5), pressKey(27)}}});
    QWidget* pageBefore = root->currentPage();

    module.startCalibration(host);
    EXPECT_EQ(host.told, Told{"calibrating"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.told.size() > 1; }, 60000));
    EXPECT_EQ(host.told, (Told{"calibrating", "calibration over"}));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "Select points");
    EXPECT_EQ(boxes[1].title, "Aborted");
    EXPECT_EQ(log->released, 1);
    // The program's own window was never asked for anything.
    EXPECT_EQ(root->currentPage(), pageBefore);
}

// The main window as a host: ">> START" offers the tray's "Stop tracking",
// which ends the run, and the entry goes once the run is over.
TEST_F(VisionBoundary, TheTraysStopTrackingEndsARunStartedFromTheWindow) {
    const auto log = useScriptedCameras(root->devices(), {{lightInView(), {}}});
    root->findChild<QPushButton*>("start")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log->reads > 5; }, 60000));
    QAction* stop = root->tray().menu().actions().at(2);
    ASSERT_EQ(stop->text(), "Stop tracking");
    EXPECT_TRUE(stop->isVisible());
    EXPECT_FALSE(root->isVisible());

    stop->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !root->findChild<track::Run*>(); }, 60000));
    EXPECT_FALSE(stop->isVisible());
    EXPECT_TRUE(root->isVisible());
    EXPECT_EQ(log->released, 1);
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
