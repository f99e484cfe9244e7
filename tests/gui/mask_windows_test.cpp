// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of manual mask creation on the real screen, under a window
// manager: every trackbar value within the mouse's reach, the preview beside
// the trackbars and wholly on screen; and ESC honoured at its first press
// with the camera delivering 30 frames a second.
#include <gtest/gtest.h>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QWidget>
#include <X11/keysym.h>
#include <algorithm>
#include <chrono>
#include <thread>

#include "calibrate/mask.h"
#include "highgui/keys.h"
#include "calibrate/warp.h"
#include "support/calibration_fixture.h"
#include "support/calibration_run.h"
#include "support/highgui_window.h"
#include "support/synthetic_video.h"
#include "support/window_manager.h"
#include "support/x_desktop.h"
#include "support/typed_keys.h"

namespace {

using Clock = std::chrono::steady_clock;

class MaskWindows : public CalibrationFixture {
protected:
    void SetUp() override {
        CalibrationFixture::SetUp();
        answers["Select a masking method"] = false;
    }

    // Manual mask creation on a 30 fps camera; `perFrame` sees the frame
    // count before each read.
    std::optional<store::MaskParams> run(std::function<void(int served)> perFrame) {
        auto next = std::make_shared<Clock::time_point>(Clock::now());
        FakeCamera camera(std::vector<cv::Mat>(600, lightPicture({640, 480}, cv::Point(320, 240))), log,
                          [next, perFrame](int served) {
                              std::this_thread::sleep_until(*next);
                              // A camera late for a frame does not catch up in a burst.
                              *next = std::max(*next + std::chrono::milliseconds(33), Clock::now());
                              perFrame(served);
                          });
        const cv::Mat mat = calibrate::warpImage({{0, 0}, {640, 0}, {0, 480}, {640, 480}});
        cv::Mat square;
        return createMaskUntilEnd(camera, mat, square);
    }

    std::shared_ptr<CameraLog> log = std::make_shared<CameraLog>();
};

TEST_F(MaskWindows, TrackbarsReachEveryValueAndThePreviewFitsBesideThem) {
    WindowManager manager;
    if (!manager.running()) GTEST_SKIP() << "openbox is not installed";
    // A second creation in the same session shows windows of names HighGUI
    // has shown before; they must stand as well placed as the first time.
    for (int creation = 1; creation <= 2; ++creation) {
        SCOPED_TRACE("creation " + std::to_string(creation));
        QRect trackbars, preview;
        std::vector<std::pair<int, int>> sliderRoom;  // values, pixels the mouse can choose among
        run([&](int served) {
            // Read once the window manager has framed both windows.
            if (served < 40) return;
            QWidget* bars = highguiWindow("Create Mask");
            QWidget* shown = highguiWindow("Windows");
            if (served == 40 && bars && shown) {
                trackbars = bars->frameGeometry();
                preview = shown->frameGeometry();
                for (QSlider* slider : bars->findChildren<QSlider*>()) {
                    const int handle = slider->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, slider);
                    sliderRoom.emplace_back(slider->maximum() - slider->minimum() + 1, slider->width() - handle);
                }
            }
            typedKeys().type({27});
        });
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        SCOPED_TRACE("screen " + std::to_string(screen.width()) + " x " + std::to_string(screen.height()));
        ASSERT_FALSE(trackbars.isEmpty());
        ASSERT_FALSE(preview.isEmpty());
        EXPECT_FALSE(trackbars.intersects(preview));
        EXPECT_TRUE(screen.contains(preview)) << preview.x() << "," << preview.y() << " " << preview.width() << " x "
                                              << preview.height();
        EXPECT_TRUE(screen.contains(trackbars));
        ASSERT_EQ(sliderRoom.size(), 6u);
        const int hueValues = 180, otherValues = 256;
        for (size_t i = 0; i < sliderRoom.size(); ++i) {
            EXPECT_EQ(sliderRoom[i].first, i % 3 == 0 ? hueValues : otherValues) << "trackbar " << i;
            EXPECT_GE(sliderRoom[i].second, sliderRoom[i].first) << "trackbar " << i;
        }
    }
}

// Notes when a key press reaches a window or any widget in it.
class KeyArrival : public QObject {
public:
    void watch(QWidget* window) {
        window->installEventFilter(this);
        for (QWidget* each : window->findChildren<QWidget*>()) each->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) arrived = true;
        return false;
    }
    bool arrived = false;
};

// A real ESC key press into the preview, at a different moment of the frame
// each time; the pass after the key reaches the window must end the
// creation. How long the X server and a busy machine take to bring the key
// there is not the program's: frames are counted from its arrival.
TEST_F(MaskWindows, EscEndsAtTheFirstPressTwentyTimesOutOfTwenty) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt + 1));
        log = std::make_shared<CameraLog>();
        KeyArrival key;
        int pressedBefore = -1, servedAtArrival = -1;
        const auto result = run([&](int served) {
            if (pressedBefore >= 0) {
                if (servedAtArrival < 0 && key.arrived) servedAtArrival = served;
                return;
            }
            if (served < 10 || !highguiShown("Windows")) return;
            key.watch(highguiWindow("Windows"));
            std::this_thread::sleep_for(std::chrono::milliseconds(attempt * 33 / 20));
            xTypeKey(highguiWindow("Windows"), XK_Escape);
            pressedBefore = served;
        });
        EXPECT_EQ(result, std::nullopt);
        ASSERT_GE(pressedBefore, 0);
        // Read servedAtArrival + 1 is the first after the key arrived: the
        // pass of that frame, or of one read before it, takes the key; the
        // camera may have read one frame more by then.
        if (servedAtArrival >= 0) EXPECT_LE(log->reads, servedAtArrival + 2);
        EXPECT_EQ(log->released, 1);
    }
}

}  // namespace
