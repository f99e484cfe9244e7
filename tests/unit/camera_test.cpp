// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real camera seam over files and a source that never answers: no
// display or camera device is needed.
#include <gtest/gtest.h>

#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "capture/camera.h"
#include "platform/camera_problem.h"
#include "support/thread_count.h"
#include "support/synthetic_video.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Lets a hung open of the pipe go on, so its capture thread can finish.
void unblock(const std::string& fifo) {
    for (int i = 0; i < 100; ++i) {
        const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd < 0) return;
        close(fd);
        std::this_thread::sleep_for(milliseconds(20));
    }
}

class RealCamera : public testing::Test {
protected:
    void TearDown() override {
        for (const std::string& path : made) std::remove(path.c_str());
    }
    // Named for this process too: ctest runs tests side by side, and more
    // than one checkout may be tested on one machine.
    std::string temp(const std::string& name) {
        made.push_back(testing::TempDir() + std::to_string(getpid()) + "_" + name);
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

    const auto camera = platform::openCameraAt(path);
    std::vector<cv::Mat> seen;
    cv::Mat frame;
    while (camera->readWithin(frame, milliseconds(1000)) == platform::ReadResult::frame) seen.push_back(frame.clone());
    camera->release();
    // Unchanged and in order, so tracking over it finds what it finds over
    // the file read directly. A reader kept off the processor by a busy
    // machine misses a frame now and then, as it would of a live camera, but
    // never sees one twice or out of order; a file read as fast as it decodes
    // would leave it only a few of them.
    ASSERT_GT(seen.size(), expected.size() / 2) << "not paced at the file's own rate";
    size_t next = 0;
    for (size_t i = 0; i < seen.size(); ++i) {
        while (next < expected.size() && cv::norm(seen[i], expected[next], cv::NORM_INF) != 0) ++next;
        ASSERT_LT(next, expected.size()) << "frame " << i << " is no later frame of the file";
        ++next;
    }
    EXPECT_EQ(cv::norm(seen.back(), expected.back(), cv::NORM_INF), 0) << "not played to its end";
}

TEST_F(RealCamera, AMissingFileEndsAtOnce) {
    const auto camera = platform::openCameraAt(temp("no_such_recording.avi"));
    cv::Mat frame;
    EXPECT_FALSE(camera->read(frame));
    EXPECT_EQ(camera->readWithin(frame, milliseconds(100)), platform::ReadResult::ended);
}

// Exposure and white balance belong to a camera device: a recording is
// shown as it was made, and a device that never opened answers nothing.
TEST_F(RealCamera, OnlyADeviceIsSetUp) {
    const std::string path = temp("camera_controls.avi");
    writeRecording(path, {lightPicture({320, 240}, cv::Point(50, 50)), lightPicture({320, 240}, cv::Point(60, 50))});
    platform::CameraControls controls;
    controls.exposure = 50;
    const struct {
        std::string source;
        platform::ControlsAnswer::State answer;
    } cases[] = {
        {path, platform::ControlsAnswer::State::recorded},
        {"/dev/corvana-no-such-camera", platform::ControlsAnswer::State::waiting},
    };
    for (const auto& c : cases) {
        const auto camera = platform::openCameraAt(c.source);
        camera->setControls(controls);
        cv::Mat frame;
        while (camera->readWithin(frame, milliseconds(5000)) == platform::ReadResult::frame) {
        }
        EXPECT_EQ(camera->controlsAnswer().state, c.answer) << c.source;
        camera->release();
    }
}

// A pipe nobody writes to: opening it hangs, as a camera that does not answer.
TEST_F(RealCamera, ASourceThatNeverAnswersStallsThenIsGivenUpAfterFiveSeconds) {
    const std::string fifo = temp("camera_never_answers");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto start = Clock::now();
    const auto camera = platform::openCameraAt(fifo);
    cv::Mat frame;
    EXPECT_EQ(camera->readWithin(frame, milliseconds(200)), platform::ReadResult::stalled);
    EXPECT_EQ(camera->readWithin(frame, milliseconds(10000)), platform::ReadResult::ended);
    // Not before the grace is over; how much later a busy machine may take
    // is no matter here.
    EXPECT_GE(Clock::now() - start, std::chrono::seconds(5));

    camera->release();
    unblock(fifo);
}

// However often a source that hangs is opened and let go, one thread waits
// on it; letting go never waits for it.
TEST_F(RealCamera, AHungSourceKeepsOneThreadHoweverOftenItIsOpened) {
    const std::string fifo = temp("camera_hangs");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(threadsWaitingForAPipe(), 0);
    // Earlier tests' captures may still be ending, never starting.
    const int capturesBefore = threadsWith("comm", platform::captureThreadName);
    for (int i = 0; i < 5; ++i) {
        auto camera = platform::openCameraAt(fifo);
        cv::Mat frame;
        EXPECT_EQ(camera->readWithin(frame, milliseconds(50)), platform::ReadResult::stalled) << i;
        // Let go only once a capture hangs in the open, so that each opening
        // finds one stuck to take up, or to add to. A busy machine may be
        // slow to get there, never this slow.
        for (int wait = 0; wait < 3000 && threadsWaitingForAPipe() == 0; ++wait)
            std::this_thread::sleep_for(milliseconds(10));
        camera->release();
    }
    EXPECT_EQ(threadsWaitingForAPipe(), 1);
    const int captures = threadsWith("comm", platform::captureThreadName);
    EXPECT_GE(captures, 1);
    EXPECT_LE(captures, capturesBefore + 1);
    unblock(fifo);
    platform::CaptureThread::settle(std::chrono::seconds(10));
}

// What the user is told about a camera setting that gives no picture.
struct Problem {
    const char* name;
    std::function<std::string(const std::string& folder)> setting;  // made in the folder
    const char* said;
};
void PrintTo(const Problem& c, std::ostream* os) { *os << c.name; }

class CameraProblem : public testing::TestWithParam<Problem> {};

TEST_P(CameraProblem, SaysWhatIsWrong) {
    const std::string folder = testing::TempDir() + "camera_problem_" + GetParam().name;
    std::filesystem::create_directories(folder);
    const std::string setting = GetParam().setting(folder);
    const std::string message = platform::cameraProblem(setting, "camera \"" + setting + "\"", "START");
    EXPECT_NE(message.find(GetParam().said), std::string::npos) << message;
    EXPECT_EQ(message.find("cable"), std::string::npos) << message;
    std::filesystem::remove_all(folder);
}

std::string fileWith(const std::string& folder, const std::string& text) {
    const std::string path = folder + "/clip.avi";
    std::ofstream(path) << text;
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    RealCamera, CameraProblem,
    testing::Values(
        Problem{"MissingNumber", [](const std::string&) { return "63"; }, "There is no camera number 63"},
        Problem{"MissingDevice", [](const std::string&) { return "/dev/video63"; }, "There is no camera /dev/video63"},
        Problem{"MissingFile", [](const std::string& f) { return f + "/gone.avi"; }, "There is no camera or video file"},
        Problem{"Folder", [](const std::string& f) { return f; }, "is a folder, not a video"},
        Problem{"EmptyFile", [](const std::string& f) { return fileWith(f, ""); }, "is empty"},
        Problem{"TextFile", [](const std::string& f) { return fileWith(f, "not a video"); }, "is not a video"},
        Problem{"DevNull", [](const std::string&) { return "/dev/null"; }, "/dev/null is not a camera"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
