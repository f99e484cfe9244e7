// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <dirent.h>

#include <fstream>
#include <string>

// How many threads of this process the kernel lists with this entry of
// /proc/self/task/TID ("comm": the thread's name; "wchan": where it sleeps
// in the kernel) equal to `value`. Counting all threads says nothing of one
// kind: Qt, OpenCV's pool and the picture decoders start and end threads of
// their own at times a busy machine shifts.
inline int threadsWith(const std::string& entry, const std::string& value) {
    int count = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (const dirent* task = readdir(tasks)) {
            if (task->d_name[0] == '.') continue;
            std::ifstream file(std::string("/proc/self/task/") + task->d_name + "/" + entry);
            std::string line;
            if (std::getline(file, line) && line == value) ++count;
        }
        closedir(tasks);
    }
    return count;
}

// Threads waiting in the kernel for the other end of a named pipe to be
// opened, as a capture opening a pipe nobody writes to does.
inline int threadsWaitingForAPipe() { return threadsWith("wchan", "wait_for_partner"); }
