// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A camera setting that is neither a V4L2 device nor a file or address for
// FFmpeg (here a GStreamer pipeline that would write a file) is refused with
// a box before anything is opened, wherever a camera is opened.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "capture/capture_thread.h"
#include "support/highgui_window.h"
#include "support/page_window.h"
#include "support/program_process.h"
#include "support/x_clients.h"

namespace fs = std::filesystem;

namespace {

const char* const whatIsAccepted = "Corvana opens a camera by its number (0, 1, ...) or its device (/dev/video0)";

std::string pipelineWriting(const std::string& path) {
    return "videotestsrc num-buffers=30 ! jpegenc ! filesink location=" + path;
}

TEST(CameraRefusal, EveryLauncherRefusesAPipelineWithABoxAndOpensNothing) {
    const struct {
        std::vector<const char*> presses;
        const char* ending;
    } cases[] = {
        {{"start"}, "Tracking was not started."},
        {{"calibration"}, ""},
        {{"settings", "cameraView"}, "The camera view was not opened."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.presses.back());
        PageWindow page({"theme: dark", "wsize: 1280", "hsize: 720", "startup: False", "minimizeToTray: False"});
        const std::string written = fs::absolute("written.mjpg").string();
        page.window->devices().chosen.camera = pipelineWriting(written);
        for (const char* name : c.presses) page.press(name);
        platform::CaptureThread::settle(std::chrono::seconds(10));

        ASSERT_EQ(page.boxes.size(), 1u);
        EXPECT_EQ(page.boxes[0].title, "Error");
        EXPECT_NE(page.boxes[0].text.find(whatIsAccepted), std::string::npos) << page.boxes[0].text;
        EXPECT_NE(page.boxes[0].text.find(c.ending), std::string::npos) << page.boxes[0].text;
        EXPECT_FALSE(fs::exists(written)) << "the pipeline ran";
        EXPECT_EQ(highguiWindow("Corvana"), nullptr);
        EXPECT_TRUE(page.window->isVisible());
    }
}

// As the user types it: tracking at launch with --camera set to the pipeline.
TEST(CameraRefusal, TheProgramStartedWithAPipelineShowsTheBoxAndWritesNothing) {
    const DataDir dir;
    writeFile("data/src/settings.txt",
              "theme: dark\nwsize: 1280\nhsize: 720\nstartup: True\nminimizeToTray: False");
    const std::string written = dir.path() + "/written.mjpg";
    const std::string camera = pipelineWriting(written);
    const pid_t pid = fork();
    if (pid == 0) {
        execl(CORVANA_BINARY, CORVANA_BINARY, "--config-dir", "data/src", "--camera", camera.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(pid, 0);
    const bool boxShown = waitFor([&] {
        for (const unsigned long window : windowsOfProcess(pid))
            if (xWindowTitle(window) == "Error") return true;
        return false;
    });
    EXPECT_TRUE(boxShown) << "no error box came";
    EXPECT_FALSE(fs::exists(written)) << "the pipeline ran";
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

}  // namespace
