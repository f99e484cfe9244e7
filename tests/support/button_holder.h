// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <sys/types.h>
#include <vector>

// A second process, this test program run again, that presses the left
// button through the real XTest mouse with the program's crash handlers
// installed, and then waits to be killed or told to end.
class ButtonHolder {
public:
    ButtonHolder();  // returns once the button is down
    ~ButtonHolder();
    ButtonHolder(const ButtonHolder&) = delete;
    ButtonHolder& operator=(const ButtonHolder&) = delete;

    pid_t pid() const { return pid_; }
    // The guardian the holder started first.
    pid_t guardian() const { return guardian_; }
    void signal(int signo);
    // Ends normally, the button still down, as a program leaving through
    // main() without a release would.
    void exitNormally();
    // Sends the guardian what a crash handler sends, and lives on.
    void askForReleaseNow();
    // The wait status, as waitpid gives it.
    int wait();

private:
    void tell(char byte);

    pid_t pid_ = 0;
    int toHolder_ = -1;
    pid_t guardian_ = 0;
};

// The holder's side; call it at the top of the test program's main().
std::optional<int> holdButtonIfAsked(int argc, char** argv);

// True once the process has ended (gone, or a zombie nobody reaped).
bool processEnded(pid_t pid);

// The button guardians `program` has running, found among its children.
std::vector<pid_t> guardiansOf(pid_t program);
