// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/button_holder.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <utility>
#include <string>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/button_guardian.h"
#include "platform/mouse.h"
#include "shell/exit.h"

extern char** environ;

namespace {

const char* const holderArgument = "--hold-left-button";

}  // namespace

std::optional<int> holdButtonIfAsked(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], holderArgument) != 0) return std::nullopt;
    // The crashes asked for are not worth a core file in the build folder.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    shell::installCrashHandlers();
    platform::xtestMouse()->move(100, 100);
    platform::xtestMouse()->press();
    std::printf("%d\n", static_cast<int>(platform::buttonGuardianPid()));
    std::fflush(stdout);
    for (;;) {
        char byte = 0;
        const ssize_t n = ::read(STDIN_FILENO, &byte, 1);
        if (n < 0) continue;
        if (n == 1 && byte == 'r') {
            platform::guardianReleaseNow();
            continue;
        }
        // Past every destructor, the XTest mouse's release included.
        std::_Exit(0);
    }
}

ButtonHolder::ButtonHolder() {
    int toHolder[2], fromHolder[2];
    EXPECT_EQ(::pipe2(toHolder, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(fromHolder, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toHolder[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromHolder[1], STDOUT_FILENO);
    char name[] = "button-holder";
    char* arguments[] = {name, const_cast<char*>(holderArgument), nullptr};
    // Every signal as a program starting afresh has it: this test program
    // may have come to ignore some (SIGPIPE) on the way.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    EXPECT_EQ(posix_spawn(&pid_, "/proc/self/exe", &actions, &attributes, arguments, environ), 0);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(toHolder[0]);
    ::close(fromHolder[1]);
    toHolder_ = toHolder[1];
    std::string line;
    char byte = 0;
    while (::read(fromHolder[0], &byte, 1) == 1 && byte != '\n') line += byte;
    ::close(fromHolder[0]);
    guardian_ = line.empty() ? 0 : std::stoi(line);
}

ButtonHolder::~ButtonHolder() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        wait();
    }
    if (toHolder_ >= 0) ::close(toHolder_);
}

void ButtonHolder::signal(int signo) { ::kill(pid_, signo); }

void ButtonHolder::exitNormally() { tell('q'); }

void ButtonHolder::askForReleaseNow() { tell('r'); }

void ButtonHolder::tell(char byte) { EXPECT_EQ(::write(toHolder_, &byte, 1), 1); }

int ButtonHolder::wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = 0;
    return status;
}

namespace {

// The text of /proc/<pid>/<name>; empty when the process is gone, which it
// may be half-way through the reading (a stream would throw then).
std::string procText(const std::string& pid, const char* name) {
    std::string text;
    const int file = ::open(("/proc/" + pid + "/" + name).c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return text;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(file, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
    ::close(file);
    return n < 0 ? std::string() : text;
}

// The state letter and the parent's id from /proc/<pid>/stat: the name
// before them may hold spaces and brackets of its own, so the fields are
// read after the last ')'. Nothing when the process is gone.
std::optional<std::pair<char, pid_t>> stateAndParent(const std::string& pid) {
    const std::string text = procText(pid, "stat");
    const std::size_t nameEnd = text.rfind(')');
    if (nameEnd == std::string::npos) return std::nullopt;
    char state = 0;
    int parent = 0;
    if (std::sscanf(text.c_str() + nameEnd + 1, " %c %d", &state, &parent) != 2) return std::nullopt;
    return std::make_pair(state, static_cast<pid_t>(parent));
}

}  // namespace

bool processEnded(pid_t pid) {
    const auto stat = stateAndParent(std::to_string(pid));
    return !stat || stat->first == 'Z' || stat->first == 'X';
}

namespace {

// Running (not a zombie) and a child of `program`.
bool runningChildOf(const std::string& pid, pid_t program) {
    const auto stat = stateAndParent(pid);
    return stat && stat->first != 'Z' && stat->first != 'X' && stat->second == program;
}

bool runsAsGuardian(const std::string& pid) {
    const std::string arguments = procText(pid, "cmdline");
    const std::string wanted = std::string(platform::guardianArgument) + '\0';
    return arguments.find('\0' + wanted) != std::string::npos;
}

}  // namespace

std::vector<pid_t> guardiansOf(pid_t program) {
    std::vector<pid_t> found;
    DIR* processes = ::opendir("/proc");
    if (!processes) return found;
    while (const dirent* entry = ::readdir(processes)) {
        const std::string pid = entry->d_name;
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        if (runningChildOf(pid, program) && runsAsGuardian(pid)) found.push_back(std::stoi(pid));
    }
    ::closedir(processes);
    return found;
}
