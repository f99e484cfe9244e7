// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A camera that stops sending in the middle of a run, while it stays open:
// the finger is lifted, ESC keeps working, and the run ends with a box.
#include <QTimer>
#include <X11/keysym.h>
#include <chrono>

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
    bool read(cv::Mat& frame) override { return readWithin(frame, {}) == platform::ReadResult::frame; }
    platform::ReadResult readWithin(cv::Mat& frame, std::chrono::milliseconds) override {
        if (served_ < frames_) {
            // The silence is counted from the last frame, as the run counts
            // it: never later than the run's own start of it, however long
            // a busy machine takes to come back for the next read.
            if (++served_ == frames_) *stalledSince_ = Clock::now();
            picture_.copyTo(frame);
            return platform::ReadResult::frame;
        }
        return platform::ReadResult::stalled;
    }
    void setControls(const platform::CameraControls&) override {}
    platform::ControlsAnswer controlsAnswer() const override { return {}; }
    void release() override {}

private:
    cv::Mat picture_;
    int frames_;
    int served_ = 0;
    std::shared_ptr<std::optional<Clock::time_point>> stalledSince_;
};

// What the pointer and the run did once the camera fell silent, in order.
enum class Event { lifted, box };

class CameraStall : public TrackingFixture {
protected:
    void SetUp() override {
        TrackingFixture::SetUp();
        root->devices().openCamera = [this] {
            return std::make_unique<StallingCamera>(lightPicture(pictureSize, cv::Point(200, 200)), 5, stalledSince);
        };
        // Watches the real pointer while the run waits for the camera.
        QObject::connect(&watch, &QTimer::timeout, [this] {
            if (!*stalledSince) return;
            if (!lifted && !readPointer().leftDown) {
                lifted = Clock::now() - **stalledSince;
                events.push_back(Event::lifted);
            } else if (!lifted) {
                downWhenStalled = true;
            }
        });
        watch.start(20);
    }

    double seconds(Clock::duration d) const { return std::chrono::duration<double>(d).count(); }

    std::shared_ptr<std::optional<Clock::time_point>> stalledSince =
        std::make_shared<std::optional<Clock::time_point>>();
    std::optional<Clock::duration> lifted;
    bool downWhenStalled = false;
    std::vector<Event> events;
    QTimer watch;
};

TEST_F(CameraStall, TheFingerIsLiftedAndTheRunEndsWithABoxNamingTheCamera) {
    std::optional<Clock::duration> boxAfter;
    onBox = [&](const BoxRecord&) {
        boxAfter = Clock::now() - **stalledSince;
        events.push_back(Event::box);
    };
    trackToTheEnd(root.get());

    EXPECT_TRUE(downWhenStalled) << "the light held the button before the camera stalled";
    EXPECT_EQ(events, (std::vector<Event>{Event::lifted, Event::box}));
    // Neither comes early. The finger is lifted half a second into the
    // silence: the bound leaves a busy machine more than a second of room,
    // and still tells that from a lift that waits two seconds.
    ASSERT_TRUE(lifted);
    EXPECT_GE(seconds(*lifted), 0.5);
    EXPECT_LT(seconds(*lifted), 1.8) << "the finger stayed down well into the silence";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Error");
    EXPECT_NE(boxes[0].text.find("The camera stopped giving pictures"), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("camera device 0"), std::string::npos) << boxes[0].text;
    ASSERT_TRUE(boxAfter);
    EXPECT_GE(seconds(*boxAfter), 5.0);
    EXPECT_TRUE(root->isVisible());
    EXPECT_FALSE(readPointer().leftDown);
}

TEST_F(CameraStall, EscEndsTheRunWhileNoFrameComes) {
    bool escTyped = false;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (*stalledSince && !escTyped && lifted) {
            escTyped = true;
            xTypeKey(highguiWindow("Corvana"), XK_Escape);
        }
    });
    trackToTheEnd(root.get());
    ASSERT_TRUE(escTyped);
    EXPECT_TRUE(boxes.empty()) << "the run went on into the silence's end";
    EXPECT_TRUE(root->isVisible());
    EXPECT_FALSE(readPointer().leftDown);
}

}  // namespace
