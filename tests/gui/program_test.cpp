// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <chrono>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "store/settings.h"
#include "support/button_holder.h"
#include "support/program_process.h"
#include "support/data_dir.h"
#include "support/synthetic_video.h"
#include "support/x_desktop.h"

// Last: its macros clash with the toolkit's names.
#include <X11/Xlib.h>

namespace {

// The program as a new user meets it: a first start in an empty data folder
// creates both files, keeps running, and a termination request ends it.
TEST(Program, FirstStartCreatesTheDataFilesAndEndsOnRequest) {
    DataDir dir;
    const pid_t pid = startProgram();
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(waitFor([] { return fileExists("data/src/settings.txt") && fileExists("data/src/profile.txt"); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the program ended by itself";

    EXPECT_TRUE(store::settingsValid(readFile("data/src/settings.txt")));
    EXPECT_EQ(readFile("data/src/profile.txt"), "points: \nmaskparams: ");

    kill(pid, SIGTERM);
    ASSERT_TRUE(waitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM);
}

// The mouse moves in device pixels: a desktop that scales its widgets must
// not shrink the default resolution tracking scales to.
TEST(Program, DefaultResolutionIsTheScreenInDevicePixels) {
    DataDir dir;
    const pid_t pid = startProgram({{"QT_SCALE_FACTOR", "2"}});
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(waitFor([] { return fileExists("data/src/settings.txt"); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    const store::Resolution res = store::getRes();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(res.width, screen.width());
    EXPECT_EQ(res.height, screen.height());
}

// A program stopped in the middle of a drag, by any of the signals that end
// a run from outside, must leave the button up. An XTest press outlives its
// client, but an X server whose last client leaves resets itself and hides
// that; this test's own connection stays open while it reads the pointer.
TEST(Program, EndedWhileDraggingLetsGoOfTheButton) {
    DataDir dir;
    writeFile("data/src/settings.txt", "theme: dark\nwsize: 1920\nhsize: 1080\nstartup: True\nminimizeToTray: False");
    const std::string profile =
        "points: [[0, 0], [200, 0], [0, 200], [200, 200]]\n"
        "maskparams: [array([100,  50,  20]), array([130, 255, 255])]";
    writeFile("data/src/profile.txt", profile);
    // A light that never holds still keeps tracking in drag mode, button down.
    std::vector<cv::Mat> frames;
    for (int i = 0; i < 3000; ++i) frames.push_back(lightPicture({200, 200}, cv::Point(90 + (i % 2) * 20, 100)));
    writeRecording("moving.avi", frames);
    ASSERT_FALSE(readPointer().leftDown);

    for (const int signo : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(strsignal(signo));
        const pid_t pid = startProgram({{"CORVANA_CAMERA", "moving.avi"}});
        ASSERT_GT(pid, 0);
        const bool held = waitFor([] { return readPointer().leftDown; });
        int status = 0;
        kill(pid, signo);
        ASSERT_TRUE(waitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }));
        ASSERT_TRUE(held) << "tracking never pressed the button";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + signo) << "the program's handler did not run";
        EXPECT_FALSE(readPointer().leftDown);
        EXPECT_EQ(readFile("data/src/profile.txt"), profile);
        EXPECT_TRUE(store::settingsValid(readFile("data/src/settings.txt")));
    }
}

// A light that never rests, for 100 s: drag mode holds the button down
// throughout.
void writeDraggingLight() {
    std::vector<cv::Mat> frames;
    for (int i = 0; i < 3000; ++i) frames.push_back(lightPicture({200, 200}, cv::Point(90 + (i % 2) * 20, 100)));
    writeRecording("moving.avi", frames);
}

// Nothing inside a program killed outright, or crashing, can be trusted to
// let go of the button: its guardian, a process of its own, does. A crash
// still ends the program as the signal would, so that a core dump is made.
TEST(Program, KilledOrCrashedWhileDraggingLetsGoOfTheButton) {
    DataDir dir;
    writeTrackingAtLaunch();
    writeDraggingLight();
    ASSERT_FALSE(readPointer().leftDown);
    // No core files in the test's folder; the soft limit only, put back after.
    rlimit core{};
    getrlimit(RLIMIT_CORE, &core);
    const rlimit noCore{0, core.rlim_max};
    setrlimit(RLIMIT_CORE, &noCore);

    for (const int signo : {SIGKILL, SIGSEGV, SIGABRT}) {
        SCOPED_TRACE(strsignal(signo));
        const pid_t pid = startProgram({{"CORVANA_CAMERA", "moving.avi"}});
        ASSERT_GT(pid, 0);
        const bool held = waitFor([] { return readPointer().leftDown; });
        int status = 0;
        kill(pid, signo);
        ASSERT_TRUE(waitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }));
        ASSERT_TRUE(held) << "tracking never pressed the button";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signo);
        EXPECT_TRUE(waitFor([] { return !readPointer().leftDown; }));
    }
    setrlimit(RLIMIT_CORE, &core);
}

// A guardian killed from outside is replaced while the program lives: the
// program killed a second later, in the middle of a drag, still leaves the
// button up.
TEST(Program, KilledAfterItsGuardianWhileDraggingLetsGoOfTheButton) {
    DataDir dir;
    writeTrackingAtLaunch();
    writeDraggingLight();
    ASSERT_FALSE(readPointer().leftDown);

    const pid_t pid = startProgram({{"CORVANA_CAMERA", "moving.avi"}});
    ASSERT_GT(pid, 0);
    const bool held = waitFor([] { return readPointer().leftDown; });
    std::vector<pid_t> guardians = guardiansOf(pid);
    int status = 0;
    if (!held || guardians.size() != 1) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        FAIL() << (held ? "the program has no guardian" : "tracking never pressed the button");
    }
    const pid_t first = guardians.front();
    kill(first, SIGKILL);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const bool replaced = waitFor([&] {
        guardians = guardiansOf(pid);
        return guardians.size() == 1 && guardians.front() != first;
    });
    const bool stillHeld = readPointer().leftDown;
    kill(pid, SIGKILL);
    ASSERT_TRUE(waitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }));
    EXPECT_TRUE(replaced) << "no new guardian was started";
    EXPECT_TRUE(stillHeld) << "the drag was cut short while the program lived";
    EXPECT_TRUE(waitFor([] { return !readPointer().leftDown; }));
}

// A camera that never answers is opened off the GUI thread: the program
// stays free to carry out a termination request at once, with its handler.
TEST(Program, ATerminationRequestEndsAProgramWhoseCameraHangs) {
    DataDir dir;
    writeTrackingAtLaunch();
    ASSERT_EQ(mkfifo("silent.fifo", 0600), 0);
    const pid_t pid = startProgram({{"CORVANA_CAMERA", "silent.fifo"}});
    ASSERT_GT(pid, 0);
    // The camera is being opened once the program has read its files.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    int status = 0;
    kill(pid, SIGTERM);
    const bool ended = waitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; });
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    EXPECT_TRUE(ended);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM) << "the program's handler did not run";
}

}  // namespace

namespace {

// Whether a top-level window on the X display belongs to this process.
bool xWindowOf(pid_t pid) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    bool found = false;
    if (XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i) {
            Atom type = 0;
            int format = 0;
            unsigned long items = 0, left = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(d, children[i], pidAtom, 0, 1, False, AnyPropertyType, &type, &format, &items,
                                   &left, &data) == Success &&
                data && items == 1)
                found = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
            if (data) XFree(data);
        }
        if (children) XFree(children);
    }
    XCloseDisplay(d);
    return found;
}

// A Wayland session that asks Qt for Wayland: the program still opens its
// window on the X display, where its key grab and status window work.
TEST(Program, OpensItsWindowOnXAlsoWhereTheSessionAsksForWayland) {
    DataDir dir;
    const pid_t pid = startProgram({{"XDG_SESSION_TYPE", "wayland"},
                                    {"QT_QPA_PLATFORM", "wayland"},
                                    {"WAYLAND_DISPLAY", "wayland-corvana-test"}});
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(waitFor([pid] { return xWindowOf(pid); }));
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the program ended by itself";
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
}

}  // namespace
