// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A camera that stops sending in the middle of a run, while it stays open:
// the finger is lifted, ESC keeps working, and the run ends with a box.
#include <QTimer>
#include <X11/keysym.h>
#include <chrono>
#include <thread>

#include "gui/tracking_launcher.h"
#include "support/stored_settings.h"
#include "support/highgui_window.h"
#include "support/synthetic_video.h"
#include "support/tracking_fixture.h"
#include "support/x_desktop.h"

namespace {

using Clock = std::chrono::steady_clock;

// Shows the light for a few frames, then nothing, as a stalled stream does.
class StallingCamera : public platform::Camera {
public:
    StallingCamera(cv::Mat picture, int frames, std::shared_ptr<std::optional<Clock::time_point>> stalledSince)
        : picture_(std::move(picture)), frames_(frames), stalledSince_(std::move(stalledSince)) {}
    bool read(cv::Mat& frame) override { return readWithin(frame, std::chrono::seconds(10)) == platform::ReadResult::frame; }
    platform::ReadResult readWithin(cv::Mat& frame, std::chrono::milliseconds timeout) override {
        if (served_ < frames_) {
            ++served_;
            picture_.copyTo(frame);
            return platform::ReadResult::frame;
        }
        if (!*stalledSince_) *stalledSince_ = Clock::now();
        std::this_thread::sleep_for(timeout);
        return platform::ReadResult::stalled;
    }
    void setExposure(double) override {}
    void release() override {}

private:
    cv::Mat picture_;
    int frames_;
    int served_ = 0;
    std::shared_ptr<std::optional<Clock::time_point>> stalledSince_;
};

class CameraStall : public TrackingFixture {
protected:
    void SetUp() override {
        TrackingFixture::SetUp();
        platform::setCameraFactory([this] {
            return std::make_unique<StallingCamera>(lightPicture(pictureSize, cv::Point(200, 200)), 5, stalledSince);
        });
        // Watches the real pointer while the run waits for the camera.
        QObject::connect(&watch, &QTimer::timeout, [this] {
            if (*stalledSince && !liftedAfter && !readPointer().leftDown) liftedAfter = Clock::now() - **stalledSince;
        });
        watch.start(20);
    }

    double seconds(Clock::duration d) const { return std::chrono::duration<double>(d).count(); }

    std::shared_ptr<std::optional<Clock::time_point>> stalledSince =
        std::make_shared<std::optional<Clock::time_point>>();
    std::optional<Clock::duration> liftedAfter;
    QTimer watch;
};

TEST_F(CameraStall, TheFingerIsLiftedAndTheRunEndsWithABoxNamingTheCamera) {
    bool downWhenStalled = false;
    std::optional<Clock::duration> boxAfter;
    onBox = [&](const BoxRecord&) { boxAfter = Clock::now() - **stalledSince; };
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (*stalledSince && !liftedAfter && readPointer().leftDown) downWhenStalled = true;
    });
    gui::startTracking(root.get(), storedSettings());

    EXPECT_TRUE(downWhenStalled) << "the light held the button before the camera stalled";
    ASSERT_TRUE(liftedAfter);
    EXPECT_LE(seconds(*liftedAfter), 1.0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Error");
    EXPECT_NE(boxes[0].text.find("The camera stopped giving pictures"), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("camera device 0"), std::string::npos) << boxes[0].text;
    ASSERT_TRUE(boxAfter);
    EXPECT_LE(seconds(*boxAfter), 6.0);
    EXPECT_TRUE(root->isVisible());
    EXPECT_FALSE(readPointer().leftDown);
}

TEST_F(CameraStall, EscEndsTheRunWhileNoFrameComes) {
    std::optional<Clock::time_point> escAt;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (*stalledSince && !escAt && Clock::now() - **stalledSince > std::chrono::milliseconds(200)) {
            escAt = Clock::now();
            xTypeKey(highguiWindow("Corvana"), XK_Escape);
        }
    });
    gui::startTracking(root.get(), storedSettings());
    ASSERT_TRUE(escAt);
    EXPECT_LE(seconds(Clock::now() - *escAt), 1.0) << "the run did not end at the press";
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(root->isVisible());
    EXPECT_FALSE(readPointer().leftDown);
}

}  // namespace
