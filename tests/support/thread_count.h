// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <dirent.h>

#include <fstream>
#include <string>

// The threads of this process that wait in the kernel for the other end of
// a named pipe to be opened, as a capture opening a pipe nobody writes to
// does. Only these are counted: Qt, OpenCV's thread pool and the picture
// decoders start and end threads of their own at times a busy machine
// shifts, so a count of all threads says nothing about the captures.
inline int threadsWaitingForAPipe() {
    int count = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (const dirent* entry = readdir(tasks)) {
            if (entry->d_name[0] == '.') continue;
            std::ifstream wchan(std::string("/proc/self/task/") + entry->d_name + "/wchan");
            std::string waitingIn;
            if (std::getline(wchan, waitingIn) && waitingIn == "wait_for_partner") ++count;
        }
        closedir(tasks);
    }
    return count;
}
