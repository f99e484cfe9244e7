// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>

#include "support/data_dir.h"

// Settings that start tracking at launch, and a profile whose screen fills a
// 200 x 200 camera picture, in the test's data folder.
inline void writeTrackingAtLaunch() {
    writeFile("data/src/settings.txt", "theme: dark\nwsize: 1920\nhsize: 1080\nstartup: True\nminimizeToTray: False");
    writeFile("data/src/profile.txt",
              "points: [[0, 0], [200, 0], [0, 200], [200, 200]]\n"
              "maskparams: [array([100,  50,  20]), array([130, 255, 255])]");
}

// Starts the real program on the test's data folder with these environment
// settings added. The user's own configuration folder, and the lock of a copy
// the user may have running, stay out of the test.
inline pid_t startProgram(const std::vector<std::pair<const char*, const char*>>& environment = {}) {
    const pid_t pid = fork();
    if (pid == 0) {
        for (const auto& [name, value] : environment) setenv(name, value, 1);
        execl(CORVANA_BINARY, CORVANA_BINARY, "--config-dir", "data/src", static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Polls `condition` for up to 30 s; a busy machine may be slow, never this slow.
inline bool waitFor(const std::function<bool()>& condition) {
    for (int i = 0; i < 600; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}
