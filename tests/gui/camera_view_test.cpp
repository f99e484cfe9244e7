// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>

#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QWidget>

#include "calibrate/corner_picking.h"
#include "calibrate/mask_windows.h"
#include "vision/calibration_launcher.h"
#include "vision/tracking_launcher.h"
#include "track/camera_view.h"
#include "highgui/keys.h"
#include "store/conf_file.h"
#include "store/profile.h"
#include "support/fake_camera.h"
#include "support/highgui_window.h"
#include "support/page_window.h"
#include "support/recording_mouse.h"
#include "support/stored_settings.h"
#include "support/synthetic_video.h"
#include "support/typed_keys.h"

namespace {

const std::vector<std::string> fiveLines = {"theme: dark", "wsize: 1280", "hsize: 720", "startup: False",
                                            "minimizeToTray: False"};
const std::string profile =
    "points: [[0, 0], [200, 0], [0, 200], [200, 200]]\n"
    "maskparams: [array([100,  50,  20]), array([130, 255, 255])]";

struct ViewPage : PageWindow {
    ViewPage() : PageWindow(fiveLines) {
        writeFile(store::profilePath(), profile);
    }
};

std::vector<cv::Mat> lightFrames(int count) {
    std::vector<cv::Mat> frames;
    for (int i = 0; i < count; ++i) frames.push_back(lightPicture({200, 200}, cv::Point(60 + 5 * i, 100)));
    return frames;
}

// Two clicks from the main window: SETTINGS, then "Camera view". The view
// runs until ESC, never touches the mouse, and lets go of the camera.
TEST(CameraViewWindow, OpensInTwoClicksShowsTheCameraAndEndsOnEscWithoutTheMouse) {
    ViewPage page;
    const auto mouse = useRecordingMouse(page.window->devices());
    int shownAt = 0;
    const auto log = useFakeCamera(page.window->devices(), lightFrames(20), [&](int served) {
        if (served > 0 && highguiShown("Camera view")) ++shownAt;
    });
    typedKeys().type({-1, -1, -1, -1, platform::escKey});
    page.press("settings");
    page.press("cameraView");
    ASSERT_TRUE(QTest::qWaitFor([&] { return log->released > 0; }, 60000));
    EXPECT_EQ(shownAt, 4);
    EXPECT_EQ(log->reads, 5);
    EXPECT_EQ(log->released, 1);
    EXPECT_TRUE(mouse->calls.empty());
    EXPECT_FALSE(highguiShown("Camera view"));
    EXPECT_TRUE(page.boxes.empty());
    EXPECT_TRUE(page.window->isVisible());
}

// The close button only hides a HighGUI window; the view must end there and
// not bring the window back with the next frame.
TEST(CameraViewWindow, ItsCloseButtonEndsTheView) {
    ViewPage page;
    int closedAt = 0;
    const auto log = useFakeCamera(page.window->devices(), lightFrames(3000), [&](int served) {
        if (closedAt == 0 && served >= 3 && highguiShown("Camera view")) {
            highguiWindow("Camera view")->close();
            closedAt = served;
        }
    });
    page.press("settings");
    page.press("cameraView");
    ASSERT_TRUE(QTest::qWaitFor([&] { return log->released > 0; }, 60000));
    EXPECT_GT(closedAt, 0);
    EXPECT_LE(log->reads, closedAt + 2);
    EXPECT_EQ(log->released, 1);
    EXPECT_EQ(highguiWindow("Camera view"), nullptr);
    EXPECT_TRUE(page.boxes.empty());
}

TEST(CameraViewWindow, ACameraWithoutAPictureGetsItsBox) {
    ViewPage page;
    const auto log = useFakeCamera(page.window->devices(), {});
    page.press("settings");
    page.press("cameraView");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.boxes.empty(); }, 60000));
    ASSERT_EQ(page.boxes.size(), 1u);
    EXPECT_NE(page.boxes[0].text.find("gave no picture"), std::string::npos) << page.boxes[0].text;
    EXPECT_EQ(log->released, 1);
}

QSlider* exposureSlider() {
    QWidget* window = highguiWindow("Camera view");
    return window ? window->findChild<QSlider*>() : nullptr;
}

// The text the view shows above its picture.
std::string saidAboveThePicture() {
    QWidget* window = highguiWindow("Camera view");
    auto* guide = window ? window->findChild<QLabel*>(calibrate::guideName) : nullptr;
    return guide ? guide->text().toStdString() : "";
}

// What the view showed at its third frame.
struct Seen {
    std::optional<int> slider;
    std::string said;
};

// Opens the view from the settings page on a recording of `frames` frames;
// at the third the user reads it and moves the slider to `moveTo`.
Seen viewOnce(ViewPage& page, std::shared_ptr<CameraLog>& log, int frames, std::optional<int> moveTo = {},
              std::vector<platform::Control> refuses = {}) {
    Seen seen;
    log = useFakeCamera(page.window->devices(), lightFrames(frames), [&seen, moveTo](int served) {
        if (served != 3) return;
        seen.said = saidAboveThePicture();
        if (QSlider* slider = exposureSlider()) {
            seen.slider = slider->value();
            if (moveTo) slider->setValue(*moveTo);
        }
    });
    log->refuses = std::move(refuses);
    page.press("cameraView");
    // Over once the view is gone, and with it the block on the main window.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page.window->findChild<track::CameraView*>(); }, 60000));
    return seen;
}

// The camera is set to the kept exposure as the view opens, the slider
// shows it, and a move sets the camera and saves the choice at once: the
// next view, a save of the settings page and a calibration all keep it.
TEST(CameraViewExposure, ACameraThatTakesTheControlsShowsAndKeepsTheExposure) {
    ViewPage page;
    page.press("settings");
    std::shared_ptr<CameraLog> log;
    const Seen first = viewOnce(page, log, 8, 60);
    EXPECT_EQ(first.slider, 100);
    EXPECT_EQ(first.said, "Exposure 10.0 ms - yellow pixels are at full brightness");
    EXPECT_EQ(log->exposures, (std::vector<int>{100, 60}));
    EXPECT_EQ(store::readConf().exposure, 60);
    EXPECT_EQ(page.window->settings().exposure, 60);

    const Seen second = viewOnce(page, log, 5);
    EXPECT_EQ(second.slider, 60);
    EXPECT_EQ(second.said, "Exposure 6.0 ms - yellow pixels are at full brightness");
    EXPECT_EQ(log->exposures, std::vector<int>{60});

    QTest::keyClick(page.shown<QSlider>("steadiness"), Qt::Key_PageUp);
    PageWindow::settle();
    page.press("save");
    EXPECT_EQ(store::readConf().exposure, 60);
    EXPECT_GT(store::readConf().steadiness, 0);

    log = useFakeCamera(page.window->devices(), lightFrames(3));
    vision::startCalibration(*page.window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.window->findChild<calibrate::Calibrating*>() == nullptr; }, 60000));
    EXPECT_EQ(log->exposures, std::vector<int>{60});
}

// A camera that keeps its own controls is shown all the same, with a word
// on what it keeps; the slider comes only where the exposure is taken.
TEST(CameraViewExposure, ACameraThatRefusesTheControlsSaysSo) {
    using platform::Control;
    const struct {
        std::vector<Control> refuses;
        std::optional<int> slider;
        const char* said;
    } cases[] = {
        {{Control::exposure, Control::whiteBalance, Control::focus}, std::nullopt,
         "This camera keeps its own exposure, white balance and focus"},
        {{Control::focus}, 100, "Exposure 10.0 ms - yellow pixels are at full brightness\nThis camera keeps its own focus"},
    };
    for (const auto& c : cases) {
        ViewPage page;
        page.press("settings");
        std::shared_ptr<CameraLog> log;
        const Seen seen = viewOnce(page, log, 5, std::nullopt, c.refuses);
        EXPECT_EQ(seen.slider, c.slider) << c.said;
        EXPECT_EQ(seen.said, c.said);
        EXPECT_EQ(log->reads, 6) << "the view did not go on to the recording's end";
        EXPECT_TRUE(page.boxes.empty());
        EXPECT_FALSE(fileExists(store::confPath()));
    }
}

// Remembered choices that are not there now keep tracking from starting,
// with a box that names them.
TEST(ChoicesAtStart, AMissingMonitorOrCameraIsNamedAndTrackingDoesNotStart) {
    const struct {
        const char* conf;
        const char* named;
    } cases[] = {
        {"[screen]\nname=VGA-9\n", "The monitor \"VGA-9\""},
        {"[camera]\npath=/dev/v4l/by-id/usb-gone-video-index0\n", "/dev/v4l/by-id/usb-gone-video-index0"},
    };
    for (const auto& c : cases) {
        ViewPage page;
        writeFile(store::confPath(), c.conf);
        const auto log = useFakeCamera(page.window->devices(), lightFrames(5));
        vision::startTracking(page.window.get(), storedSettings(), page.window->devices());
        ASSERT_EQ(page.boxes.size(), 1u) << c.conf;
        EXPECT_NE(page.boxes[0].text.find(c.named), std::string::npos) << page.boxes[0].text;
        EXPECT_NE(page.boxes[0].text.find("Tracking was not started."), std::string::npos);
        EXPECT_EQ(log->opened, 0);
        EXPECT_TRUE(page.window->isVisible());
    }
}

}  // namespace
