// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

class QWidget;

namespace shell {

class Tray;

// Ends the event loop and destroys the main window, stopping the tray icon
// first when asked. Nothing is asked and nothing saved.
void quitProgram(QWidget* root, Tray* tray = nullptr, bool stopTray = false);

// True once quitProgram has run for this window: start-up then enters no
// event loop.
bool quitRequested(const QWidget* root);

// SIGINT, SIGTERM, SIGHUP and SIGQUIT let go of the left mouse button before
// the program ends; a second one ends it at once.
// Installs the crash handlers too.
void installSignalHandlers();

// `step` runs on the GUI thread when one of those signals ends the program,
// where no destructor runs: for what must not outlive it, such as a socket
// file. One step per owner, who drops it when it ends first.
void atSignalExit(const void* owner, std::function<void()> step);
void dropSignalExitStep(const void* owner);

// SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT ask the button guardian to let
// go of the left button at once, then end the program as they would have,
// core dump included. Needs no QApplication.
void installCrashHandlers();

}  // namespace shell
