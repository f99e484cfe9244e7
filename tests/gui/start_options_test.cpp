// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/camera_list.h"
#include "support/data_dir.h"

namespace fs = std::filesystem;

namespace {

struct Finished {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program to its end with these arguments and no X display, as from
// a text console or a build script.
Finished runWithoutDisplay(const std::vector<std::string>& arguments) {
    const DataDir dir;
    const pid_t pid = fork();
    if (pid == 0) {
        unsetenv("DISPLAY");
        if (!freopen("out.txt", "w", stdout) || !freopen("err.txt", "w", stderr)) _exit(126);
        std::vector<char*> argv{const_cast<char*>(CORVANA_BINARY)};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(CORVANA_BINARY, argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    Finished run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = readFile("out.txt");
    run.err = readFile("err.txt");
    return run;
}

TEST(StartOptions, AnswerWithoutADisplay) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string out;  // exact standard output
        std::string err;  // the start of standard error
    } cases[] = {
        {{"--version"}, 0, "corvana 1.0\n", ""},
        {{"--bogus"}, 2, "", "corvana: Unknown option 'bogus'.\nUsage: corvana [options]\n"},
        {{"--camera"}, 2, "", "corvana: Missing value after '--camera'.\nUsage: corvana [options]\n"},
        {{}, 1, "", "corvana: cannot open the display (DISPLAY is not set); start Corvana from a desktop session.\n"},
        {{"--camera", "1"}, 1, "", "corvana: cannot open the display"},
    };
    for (const Case& c : cases) {
        const Finished run = runWithoutDisplay(c.arguments);
        const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(run.status, c.status) << shown;
        EXPECT_EQ(run.out, c.out) << shown;
        EXPECT_EQ(run.err.substr(0, c.err.size()), c.err) << shown << "\n" << run.err;
    }
    const Finished help = runWithoutDisplay({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: corvana [options]\n", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");
}

// On a machine without a camera, the list says so instead of nothing.
TEST(StartOptions, ListCamerasSaysWhenThereIsNone) {
    if (!platform::listCameras().empty()) GTEST_SKIP() << "this machine has a camera";
    const Finished run = runWithoutDisplay({"--list-cameras"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "No camera found\n");
    EXPECT_EQ(run.err, "");
}

// Starts the program on the test display with these arguments.
pid_t startProgram(const std::vector<std::string>& arguments) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv{const_cast<char*>(CORVANA_BINARY)};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(CORVANA_BINARY, argv.data());
        _exit(127);
    }
    return pid;
}

bool waitFor(const std::function<bool()>& condition) {
    for (int i = 0; i < 200; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// The exit status once the process has ended, or -1 while it runs.
int endedWith(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void stop(pid_t pid) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// Two copies would drive one mouse from two tracking loops: a second start
// for the same folder hands over to the first and ends; a crashed first
// copy's lock stops nobody; a copy with a folder of its own runs beside.
TEST(StartOptions, OneCopyRunsForEachConfigurationFolder) {
    const DataDir dir;
    const std::string shared = dir.path() + "/config";
    const std::string lockFile = shared + "/corvana.lock";

    const pid_t first = startProgram({"--config-dir", shared});
    ASSERT_TRUE(waitFor([&] { return fs::exists(lockFile); }));
    const pid_t second = startProgram({"--config-dir", shared});
    int secondStatus = -1;
    EXPECT_TRUE(waitFor([&] { return (secondStatus = endedWith(second)) >= 0; })) << "the second copy kept running";
    EXPECT_EQ(secondStatus, 0);
    EXPECT_EQ(endedWith(first), -1) << "the first copy ended";

    const pid_t beside = startProgram({"--config-dir", dir.path() + "/other"});
    ASSERT_TRUE(waitFor([&] { return fs::exists(dir.path() + "/other/corvana.lock"); }));
    EXPECT_EQ(endedWith(beside), -1);
    stop(beside);

    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    ASSERT_TRUE(fs::exists(lockFile)) << "a killed copy cannot have removed its lock";
    const pid_t next = startProgram({"--config-dir", shared});
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_EQ(endedWith(next), -1) << "the crashed copy's lock blocked the next start";
    stop(next);
    if (second > 0 && endedWith(second) == -1) stop(second);
}

}  // namespace
