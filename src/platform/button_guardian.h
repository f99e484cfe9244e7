// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <sys/types.h>

namespace platform {

// An XTest press outlives the program that made it, and nothing inside a
// process killed with SIGKILL can let it go. So with its XTest mouse the
// program starts a small process of its own, the guardian: it holds its own
// X connection, is told of every press and release over a socket, and lets
// the left button go when that socket closes while the button is down. It
// ends with the program.
//
// The guardian is this same executable run again with guardianArgument, so
// that no second file has to be installed, found and kept at the same
// version. Its main() hands over at once to runButtonGuardianIfAsked.
extern const char* const guardianArgument;

// Runs the guardian and returns its exit status when argv asks for it (the
// argument must come first); nothing otherwise. Call it at the very top of
// main(), before anything else starts.
std::optional<int> runButtonGuardianIfAsked(int argc, char** argv);

// Starts the guardian, once per process. Called when the XTest mouse is made,
// before any press: loading the executable takes a moment, and a guardian
// still loading when the program dies acts only once it is loaded. A thread
// of its own then watches it: a guardian killed from outside is replaced at
// once by a new one, told whether the button is down.
void startButtonGuardian();

// Told before the press goes out and after the release has gone out, so that
// a death between the two can only leave the guardian releasing a button
// that is already up.
void guardianButtonDown();
void guardianButtonUp();

// For the crash signal handlers: asks the guardian to let the button go now,
// before a core dump that may take seconds. Async-signal-safe.
void guardianReleaseNow();

// The running guardian's process id (the latest, once one was replaced), or
// 0 when none has been started.
pid_t buttonGuardianPid();

}  // namespace platform
