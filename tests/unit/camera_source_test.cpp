// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which back end a camera setting reaches, and what is refused before
// anything is opened.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "capture/camera.h"
#include "platform/camera_problem.h"
#include "platform/camera_source.h"

namespace fs = std::filesystem;
using platform::CameraRoute;

namespace {

// Both tests look for this sentence, in the refusals and in the camera's own message, so a change
// of wording there has to be made here too.
const char* const whatIsAccepted = "Corvana opens a camera by its number (0, 1, ...) or its device (/dev/video0)";

// Gives each test a temporary folder as its working directory, holding a file, a named pipe and a
// subfolder, so that relative settings such as clip.avi have something to reach.
class CameraSource : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the real name over the six X's, so it needs a buffer it may change;
        // afterwards pattern holds the folder's path.
        std::string pattern = (fs::temp_directory_path() / "corvana-camera-source-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder = pattern;
        // Kept before the change of directory, since TearDown has to go back there.
        previous = fs::current_path();
        fs::current_path(folder);
        std::ofstream("clip.avi") << "x";
        // A pipe without a writer would block whoever opens it for reading. The table expects it
        // to be routed as a file all the same.
        ASSERT_EQ(mkfifo("live", 0600), 0);
        fs::create_directory("videos");
    }
    void TearDown() override {
        // Leaves the folder before deleting it; otherwise the process would stand in a directory
        // that is gone, and the next test's fs::current_path() would throw.
        fs::current_path(previous);
        fs::remove_all(folder);
    }
    fs::path folder, previous;
};

TEST_F(CameraSource, EachSettingReachesOnlyV4L2OrFFmpeg) {
    struct Case {
        std::string setting;
        CameraRoute route;
        std::string target;  // for a refused setting: a phrase of the refusal
    } cases[] = {
        {"", CameraRoute::deviceIndex, "0"},
        {"2", CameraRoute::deviceIndex, "2"},
        {"/dev/null", CameraRoute::devicePath, "/dev/null"},
        {"/dev/video63", CameraRoute::devicePath, "/dev/video63"},  // unplugged: its opening says so
        // Files go to FFmpeg by absolute path, where no "name:" reads as a protocol.
        {"clip.avi", CameraRoute::file, (folder / "clip.avi").string()},
        {"./videos/../clip.avi", CameraRoute::file, (folder / "clip.avi").string()},
        {(folder / "live").string(), CameraRoute::file, (folder / "live").string()},
        {"http://127.0.0.1:8080/stream.mjpg", CameraRoute::address, "http://127.0.0.1:8080/stream.mjpg"},
        {"https://camera.example/live", CameraRoute::address, "https://camera.example/live"},
        {"rtsp://192.168.1.20/stream", CameraRoute::address, "rtsp://192.168.1.20/stream"},
        {"videotestsrc ! videoconvert ! jpegenc ! filesink location=" + (folder / "written").string(),
         CameraRoute::refused, "There is no camera or video file \"videotestsrc"},
        {"udp://0.0.0.0:5000", CameraRoute::refused, "it takes no such address"},
        {"file:///etc/passwd", CameraRoute::refused, "it takes no such address"},
        {"pipe:0", CameraRoute::refused, "it takes no such address"},
        {"concat:clip.mp4|clip.mp4", CameraRoute::refused, "it takes no such address"},
        {"HTTP://camera.example/live", CameraRoute::refused, "it takes no such address"},
        {"videos", CameraRoute::refused, "\"videos\" is a folder, not a video."},
        {"-1", CameraRoute::refused, "There is no camera or video file \"-1\"."},
        {"missing.avi", CameraRoute::refused, "There is no camera or video file \"missing.avi\"."},
    };
    for (const Case& c : cases) {
        // Adds the setting to each failure in this pass, as the rows have no names.
        SCOPED_TRACE(c.setting);
        const platform::CameraSource source = platform::cameraSource(c.setting);
        EXPECT_EQ(source.route, c.route);
        // A refused row carries a phrase and is searched for, because the refusal holds more text
        // around it. An accepted row must match its target exactly: "./videos/../clip.avi" has to
        // come out as the plain absolute path of clip.avi.
        if (c.route == CameraRoute::refused) {
            EXPECT_NE(source.refusal.find(c.target), std::string::npos) << source.refusal;
            EXPECT_NE(source.refusal.find(whatIsAccepted), std::string::npos) << source.refusal;
        } else {
            EXPECT_EQ(source.target, c.target);
        }
    }
}

// The real camera seam, left to itself with a GStreamer pipeline: nothing
// runs it, and the camera says why no picture came.
TEST_F(CameraSource, APipelineOpensNothingAndWritesNothing) {
    // Absolute and inside the test's folder, so TearDown also removes the file should the pipeline
    // run after all.
    const std::string written = (folder / "written").string();
    const std::string pipeline = "videotestsrc num-buffers=30 ! jpegenc ! filesink location=" + written;
    const auto camera = platform::openCameraAt(pipeline);
    cv::Mat frame;
    EXPECT_FALSE(camera->read(frame));
    camera->release();
    // The file is looked for only after release and settle, because an earlier look could miss one
    // that a capture thread had yet to write.
    platform::CaptureThread::settle(std::chrono::seconds(10));
    EXPECT_FALSE(fs::exists(written)) << "the pipeline ran";
    // Asked for after the release: the reason must still be there once the camera has been let go.
    const std::string message = camera->noPictureMessage();
    EXPECT_NE(message.find(whatIsAccepted), std::string::npos) << message;
}

}  // namespace
