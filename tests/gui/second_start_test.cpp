// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTest>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <memory>
#include <opencv2/core.hpp>

#include "gui/mainwin.h"
#include "app/second_start.h"
#include "shell/single_instance.h"
#include "store/settings.h"
#include "support/program_process.h"
#include "support/boxes.h"
#include "support/data_dir.h"
#include "support/synthetic_video.h"
#include "support/x_clients.h"
#include "support/x_desktop.h"
#include "support/typed_keys.h"

namespace {

class SecondStart : public ::testing::Test {
protected:
    DataDir dir;
    std::unique_ptr<gui::MainWindow> root;

    void SetUp() override {
        writeFile("data/src/profile.txt", "points: \nmaskparams: ");
        root.reset(gui::buildMainWindow(store::validateFiles(1920, 1080), testDevices()));
        root->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(root.get()));
    }
};

// The user started Corvana again because they could not find its window.
TEST_F(SecondStart, BringsAMinimisedOrHiddenWindowBack) {
    for (const auto& putAway : {+[](QWidget* w) { w->showMinimized(); }, +[](QWidget* w) { w->hide(); }}) {
        putAway(root.get());
        QTest::qWait(50);
        app::answerSecondStart();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(root.get()));
        EXPECT_FALSE(root->isMinimized());
    }
}

// How often the pointer moved in `samples` readings a little apart.
int pointerMoves(int samples) {
    int moves = 0;
    QPoint last = readPointer().at;
    for (int i = 0; i < samples; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const QPoint now = readPointer().at;
        if (now != last) ++moves;
        last = now;
    }
    return moves;
}

// A second start while the first copy tracks: the second copy says so in a
// box of its own and ends; the first shows nothing and keeps tracking.
TEST(SecondStartWhileTracking, TheSecondCopySaysSoAndTheFirstKeepsTracking) {
    DataDir dir;
    writeTrackingAtLaunch();
    // A light that never holds still: drag mode, the pointer always moving.
    std::vector<cv::Mat> frames;
    for (int i = 0; i < 1500; ++i) frames.push_back(lightPicture({200, 200}, cv::Point(60 + (i % 4) * 25, 100)));
    writeRecording("moving.avi", frames);

    const pid_t first = startProgram({{"CORVANA_CAMERA", "moving.avi"}});
    ASSERT_GT(first, 0);
    ASSERT_TRUE(waitFor([] { return readPointer().leftDown; })) << "the first copy never tracked";
    ASSERT_TRUE(waitFor([first] { return !windowsOfProcess(first).empty(); }));
    const size_t firstWindows = windowsOfProcess(first).size();

    const pid_t second = startProgram({});
    ASSERT_GT(second, 0);
    ASSERT_TRUE(waitFor([second] { return !windowsOfProcess(second).empty(); })) << "the second copy showed no box";
    EXPECT_GT(pointerMoves(20), 5) << "tracking paused while the second copy's box was up";
    EXPECT_EQ(windowsOfProcess(first).size(), firstWindows) << "the first copy opened a window";

    int status = 0;
    bool secondEnded = false;
    for (int attempt = 0; attempt < 50 && !secondEnded; ++attempt) {
        for (unsigned long box : windowsOfProcess(second)) xCloseWindow(box);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        secondEnded = waitpid(second, &status, WNOHANG) == second;
    }
    if (!secondEnded) kill(second, SIGKILL);
    EXPECT_TRUE(secondEnded);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_GT(pointerMoves(20), 5) << "tracking stopped after the second start";
    EXPECT_EQ(waitpid(first, &status, WNOHANG), 0) << "the first copy ended";
    kill(first, SIGTERM);
    ASSERT_TRUE(waitFor([&] { return waitpid(first, &status, WNOHANG) == first; }));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM) << "the first copy crashed";
    EXPECT_FALSE(readPointer().leftDown);
}

// The socket of the program as started by startProgram(), in `runtime`.
std::string socketOfProgramIn(const std::string& runtime) {
    const QString config = QString::fromStdString(std::filesystem::absolute("data/src").string());
    return runtime + "/" + shell::SingleInstance::serverName(config).toStdString();
}

// A folder of the user's own to stand for XDG_RUNTIME_DIR.
std::string runtimeFolderIn(const DataDir& dir) {
    const std::string runtime = dir.path() + "/runtime";
    mkdir(runtime.c_str(), 0700);
    return runtime;
}

// Killed copies no longer leave their sockets behind.
TEST(SecondStartSocket, LivesInTheRuntimeFolderAndGoesWhenASignalEndsTheProgram) {
    for (const int signo : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signo);
        DataDir dir;
        const std::string runtime = runtimeFolderIn(dir);
        const std::string socket = socketOfProgramIn(runtime);
        const pid_t pid = startProgram({{"XDG_RUNTIME_DIR", runtime.c_str()}});
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(waitFor([&] { return std::filesystem::is_socket(socket); })) << "no socket at " << socket;
        kill(pid, signo);
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + signo);
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(socket))) << "the socket was left";
    }
}

// A file where the socket goes: the program says so in a box, runs on and
// leaves the file as it was.
TEST(SecondStartSocket, APlaceHeldByAFileIsReportedAndLeftAlone) {
    DataDir dir;
    const std::string runtime = runtimeFolderIn(dir);
    const std::string socket = socketOfProgramIn(runtime);
    writeFile(socket, "planted");
    const pid_t pid = startProgram({{"XDG_RUNTIME_DIR", runtime.c_str()}});
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(waitFor([&] {
        for (const unsigned long window : windowsOfProcess(pid))
            if (xWindowTitle(window) == "Error") return true;
        return false;
    })) << "no error box came";
    EXPECT_EQ(readFile(socket), "planted");
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    EXPECT_EQ(readFile(socket), "planted");
}

}  // namespace
