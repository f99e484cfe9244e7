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
