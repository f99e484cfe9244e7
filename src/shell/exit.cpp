// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/exit.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>
#include <map>
#include <unistd.h>
#include <sys/socket.h>

#include "platform/button_guardian.h"
#include "platform/mouse.h"
#include "shell/tray.h"

namespace shell {
namespace {

// Marks the window whose end has been asked for; the mark lives with the
// window, so a new main window starts unmarked.
const char* const quittingMark = "quitRequested";

// Signals are for the whole process, and so is the pipe that carries them
// from the handler to the GUI thread.
int signalPipe[2] = {-1, -1};

// Touched on the GUI thread only.
std::map<const void*, std::function<void()>>& signalExitSteps() {
    static std::map<const void*, std::function<void()>> steps;
    return steps;
}

void onSignal(int signo) {
    // A second request ends the program at once, should the GUI thread be
    // stuck where the first cannot reach it (a stalled camera read).
    signal(signo, SIG_DFL);
    const unsigned char byte = static_cast<unsigned char>(signo);
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[0], &byte, 1);
}

// Nothing here may take a lock or touch the X connection the crash may have
// broken: one byte to the guardian, which holds a connection of its own.
void onCrash(int signo) {
    platform::guardianReleaseNow();
    std::signal(signo, SIG_DFL);
    // Blocked until the handler returns; a fault from the code itself
    // happens again on return and meets the default action the same way.
    std::raise(signo);
}

}  // namespace

void quitProgram(QWidget* root, Tray* tray, bool stopTray) {
    if (stopTray && tray) tray->stop();
    QCoreApplication::quit();
    if (root) {
        root->setProperty(quittingMark, true);
        root->hide();
        // Deleted once control is back in the event loop: a close request
        // handler runs inside the window itself.
        root->deleteLater();
    }
}

bool quitRequested(const QWidget* root) { return root && root->property(quittingMark).toBool(); }

void installSignalHandlers() {
    if (signalPipe[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
    // The handler only writes a byte; the mouse is let go on the GUI thread,
    // where HighGUI's key waits keep delivering Qt events during the loops.
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        unsigned char signo = 0;
        [[maybe_unused]] const ssize_t n = ::read(signalPipe[1], &signo, 1);
        platform::releaseLeftButtonIfHeld();
        for (const auto& [owner, step] : signalExitSteps()) step();
        std::_Exit(128 + signo);
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // A closed terminal (SIGHUP) and Ctrl+\ (SIGQUIT) end a run as surely as
    // Ctrl+C and kill do, and an XTest press would outlive any of them.
    for (const int signo : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaction(signo, &action, nullptr);
    installCrashHandlers();
}

void atSignalExit(const void* owner, std::function<void()> step) { signalExitSteps()[owner] = std::move(step); }

void dropSignalExitStep(const void* owner) { signalExitSteps().erase(owner); }

void installCrashHandlers() {
    struct sigaction action {};
    action.sa_handler = onCrash;
    sigemptyset(&action.sa_mask);
    for (const int signo : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(signo, &action, nullptr);
}

}  // namespace shell
