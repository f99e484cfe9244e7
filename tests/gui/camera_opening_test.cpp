// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The camera opens while the run is already on screen: a camera that never
// answers can be left with ESC, costs at most one waiting thread however
// often START is clicked, and the first frame acted on is one made after the
// run was set up.
#include <QTimer>
#include <X11/keysym.h>
#include <atomic>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "capture/capture_thread.h"
#include "support/thread_count.h"
#include "support/highgui_window.h"
#include "support/synthetic_video.h"
#include "support/tracking_fixture.h"
#include "support/x_desktop.h"

namespace {

class CameraOpening : public TrackingFixture {
protected:
    void TearDown() override {
        // Lets the hung open go on, so its thread can finish.
        if (!fifo.empty()) {
            for (int i = 0; i < 100 && fifoHasReader(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            platform::CaptureThread::settle(std::chrono::milliseconds(3000));
            std::remove(fifo.c_str());
        }
        TrackingFixture::TearDown();
    }

    // Opens the pipe for writing and closes it again; true while a reader
    // waits on it.
    bool fifoHasReader() {
        const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd < 0) return false;
        close(fd);
        return true;
    }

    std::string fifo;
};

// A pipe nobody writes to: opening it hangs, as a camera that never answers.
TEST_F(CameraOpening, EscWhileAHungCameraOpensBringsTheWindowBackAndLeavesOneThread) {
    fifo = dir.path() + "/never-answers";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    root->devices().chosen.camera = fifo;
    ASSERT_EQ(threadsWaitingForAPipe(), 0);
    // Earlier tests' captures may still be ending, never starting.
    const int capturesBefore = threadsWith("comm", platform::captureThreadName);
    for (int start = 0; start < 5; ++start) {
        SCOPED_TRACE("START " + std::to_string(start + 1));
        bool rootHiddenWhileOpening = false;
        QTimer press;
        // ESC only once a capture hangs in the open, so that every START
        // leaves one behind that the next could take up or duplicate.
        QObject::connect(&press, &QTimer::timeout, [&] {
            if (!highguiShown("Corvana") || threadsWaitingForAPipe() == 0) return;
            press.stop();
            rootHiddenWhileOpening = !root->isVisible();
            xTypeKey(highguiWindow("Corvana"), XK_Escape);
        });
        press.start(20);
        trackToTheEnd(root.get());
        EXPECT_TRUE(rootHiddenWhileOpening);
        EXPECT_TRUE(boxes.empty()) << "the opening was given up on instead of ended by ESC";
        EXPECT_TRUE(root->isVisible());
        EXPECT_EQ(highguiWindow("Corvana"), nullptr);
    }
    EXPECT_EQ(threadsWaitingForAPipe(), 1);
    const int captures = threadsWith("comm", platform::captureThreadName);
    EXPECT_GE(captures, 1);
    EXPECT_LE(captures, capturesBefore + 1);
}

// A camera whose capture thread makes frames of its own accord: one frame is
// there while the run sets up, the next comes after.
class BusyCamera : public platform::Camera {
public:
    struct Log {
        int framesBeforeSkip = -1;
        bool statusShownAtSkip = false;
        bool exposureSetAtSkip = false;
    };
    BusyCamera(std::shared_ptr<Log> log) : log_(std::move(log)) {
        frames_.push_back(lightPicture(pictureSize, cv::Point(100, 100)));
        ++delivered_;  // made during set-up
    }
    bool read(cv::Mat& frame) override { return readWithin(frame, {}) == platform::ReadResult::frame; }
    platform::ReadResult readWithin(cv::Mat& frame, std::chrono::milliseconds) override {
        if (handedOut_ >= delivered_) return platform::ReadResult::stalled;
        handedOut_ = delivered_;
        frames_.back().copyTo(frame);
        return platform::ReadResult::frame;
    }
    bool notifyOnFrame(std::function<void()> notifier) override {
        // The next frame comes from the event loop, after set-up.
        QTimer::singleShot(0, [this, notifier] {
            frames_.push_back(lightPicture(pictureSize, cv::Point(300, 250)));
            ++delivered_;
            notifier();
        });
        return true;
    }
    void skipWaiting() override {
        log_->framesBeforeSkip = delivered_;
        log_->statusShownAtSkip = highguiShown("Corvana");
        log_->exposureSetAtSkip = exposureSet_;
        handedOut_ = delivered_;
    }
    void setControls(const platform::CameraControls&) override { exposureSet_ = true; }
    platform::ControlsAnswer controlsAnswer() const override { return {}; }
    void release() override {}

private:
    std::shared_ptr<Log> log_;
    std::vector<cv::Mat> frames_;
    int delivered_ = 0, handedOut_ = 0;
    bool exposureSet_ = false;
};

TEST_F(CameraOpening, TheFirstFrameActedOnCameAfterSetUp) {
    auto log = std::make_shared<BusyCamera::Log>();
    std::optional<PointerReading> firstMove;
    const QPoint before = readPointer().at;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const PointerReading now = readPointer();
        if (!firstMove && now.at != before) {
            firstMove = now;
            xTypeKey(highguiWindow("Corvana"), XK_Escape);
        }
    });
    watch.start(5);
    trackToTheEnd(root.get(), [log] { return std::make_unique<BusyCamera>(log); });

    EXPECT_EQ(log->framesBeforeSkip, 1) << "the frame made during set-up was not passed over";
    EXPECT_TRUE(log->statusShownAtSkip);
    EXPECT_TRUE(log->exposureSetAtSkip);
    ASSERT_TRUE(firstMove);
    const QPoint expected = screenOf({300, 250});
    EXPECT_NEAR(firstMove->at.x(), expected.x(), 5);
    EXPECT_NEAR(firstMove->at.y(), expected.y(), 5);
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
