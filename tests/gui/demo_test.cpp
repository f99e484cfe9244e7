// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// `make demo` as someone without a camera meets it: demo/run writes the
// recording and its profile and starts the real program, whose pointer then
// follows the light drawn in the recording, while the user's own
// configuration folder stays as it was.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <csignal>
#include <dirent.h>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "demo/demo_scene.h"
#include "support/data_dir.h"
#include "support/program_process.h"
#include "support/x_desktop.h"

namespace {

std::string folderOf(const std::string& file) { return file.substr(0, file.rfind('/')); }

std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* entries = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(entries))
            if (entry->d_name[0] != '.') names.insert(entry->d_name);
        closedir(entries);
    }
    return names;
}

pid_t startDemo(const std::string& home, const std::string& folder) {
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
        const std::string script = CORVANA_SOURCE_DIR "/demo/run", build = folderOf(CORVANA_BINARY);
        execl(script.c_str(), script.c_str(), build.c_str(), folder.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// The distance from `at` to the nearest place the light takes on the screen.
double offThePath(QPoint at, QSize screen) {
    double nearest = 1e9;
    for (int frame = 0; frame < demo::frameCount; ++frame) {
        const cv::Point2d light = demo::lightOnDisplay(frame);
        nearest = std::min(nearest, std::hypot(at.x() - light.x * screen.width(), at.y() - light.y * screen.height()));
    }
    return nearest;
}

TEST(Demo, PointerFollowsTheLightAndTheUsersFolderStaysAsItWas) {
    DataDir dir;
    const std::string home = dir.path() + "/home", user = home + "/.config/corvana";
    ASSERT_EQ(system(("mkdir -p '" + user + "'").c_str()), 0);
    const std::string settings = "theme: light\nwsize: 800\nhsize: 600\nstartup: False\nminimizeToTray: True";
    const std::string profile = "points: [[1, 2], [300, 4], [5, 200], [310, 220]]\n"
                                "maskparams: [array([0, 0, 0]), array([255, 255, 255])]";
    writeFile(user + "/settings.txt", settings);
    writeFile(user + "/profile.txt", profile);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QPoint before = readPointer().at;

    const pid_t pid = startDemo(home, dir.path() + "/demo");
    ASSERT_GT(pid, 0);
    // The light's figure of eight reaches every side of the display.
    std::vector<QPoint> seen;
    bool left = false, right = false, top = false, bottom = false;
    const bool crossed = waitFor([&] {
        const QPoint at = readPointer().at;
        if (at == before || (!seen.empty() && at == seen.back())) return false;
        seen.push_back(at);
        left |= at.x() < screen.width() * 0.3;
        right |= at.x() > screen.width() * 0.7;
        top |= at.y() < screen.height() * 0.3;
        bottom |= at.y() > screen.height() * 0.7;
        return left && right && top && bottom && seen.size() >= 20;
    });
    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_TRUE(waitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }));

    EXPECT_TRUE(crossed) << "the pointer took " << seen.size() << " places, not all round the display";
    // The blob's centre is found within a few pixels of the working square,
    // scaled up to the screen.
    for (const QPoint& at : seen) EXPECT_LT(offThePath(at, screen), 20) << at.x() << ", " << at.y();
    EXPECT_FALSE(readPointer().leftDown);
    EXPECT_EQ(namesIn(user), (std::set<std::string>{"profile.txt", "settings.txt"}));
    EXPECT_EQ(readFile(user + "/settings.txt"), settings);
    EXPECT_EQ(readFile(user + "/profile.txt"), profile);
}

}  // namespace
