// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real camera seam over files and a source that never answers: no
// display or camera device is needed.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/camera.h"
#include "support/synthetic_video.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

class RealCamera : public testing::Test {
protected:
    void use(const std::string& source) { setenv("CORVANA_CAMERA", source.c_str(), 1); }
    void TearDown() override {
        unsetenv("CORVANA_CAMERA");
        for (const std::string& path : made) std::remove(path.c_str());
    }
    std::string temp(const std::string& name) {
        made.push_back(testing::TempDir() + name);
        return made.back();
    }
    std::vector<std::string> made;
};

TEST_F(RealCamera, ARecordingReplaysAtItsOwnFrameRateFrameByFrame) {
    std::vector<cv::Mat> pictures;
    for (int i = 0; i < 45; ++i) pictures.push_back(lightPicture({320, 240}, cv::Point(20 + 6 * i, 40 + 3 * i)));
    const std::string path = temp("camera_replay.avi");
    writeRecording(path, pictures);  // 30 frames a second: 1.5 s
    const std::vector<cv::Mat> expected = readRecording(path);
    use(path);

    const auto camera = platform::openCamera();
    std::vector<cv::Mat> seen;
    Clock::time_point first, last;
    cv::Mat frame;
    while (camera->readWithin(frame, milliseconds(1000)) == platform::ReadResult::frame) {
        last = Clock::now();
        if (seen.empty()) first = last;
        seen.push_back(frame.clone());
    }
    camera->release();
    const double seconds = std::chrono::duration<double>(last - first).count();
    EXPECT_NEAR(seconds, 44.0 / 30, 0.15);
    // Every frame, unchanged and in order, so tracking over it finds what it
    // finds over the file read directly.
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) ASSERT_EQ(cv::norm(seen[i], expected[i], cv::NORM_INF), 0) << i;
}

TEST_F(RealCamera, AMissingFileEndsAtOnce) {
    use(temp("no_such_recording.avi"));
    const auto camera = platform::openCamera();
    const auto start = Clock::now();
    cv::Mat frame;
    EXPECT_FALSE(camera->read(frame));
    EXPECT_EQ(camera->readWithin(frame, milliseconds(100)), platform::ReadResult::ended);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
}

// A pipe nobody writes to: opening it hangs, as a camera that does not answer.
TEST_F(RealCamera, ASourceThatNeverAnswersStallsThenIsGivenUpAfterFiveSeconds) {
    const std::string fifo = temp("camera_never_answers");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    use(fifo);
    const auto start = Clock::now();
    const auto camera = platform::openCamera();
    cv::Mat frame;
    EXPECT_EQ(camera->readWithin(frame, milliseconds(200)), platform::ReadResult::stalled);
    EXPECT_EQ(camera->readWithin(frame, milliseconds(10000)), platform::ReadResult::ended);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_NEAR(seconds, 5.0, 0.5);

    // Let the hung open go on, so the capture thread can finish.
    std::atomic<bool> released{false};
    std::thread writer([&] {
        while (!released) {
            const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) close(fd);
            std::this_thread::sleep_for(milliseconds(20));
        }
    });
    camera->release();
    released = true;
    writer.join();
}

}  // namespace
