// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/button_guardian.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

extern char** environ;

namespace platform {

const char* const guardianArgument = "--internal-button-guardian";

namespace {

// What travels over the socket, one byte each.
constexpr char downByte = 'D';
constexpr char upByte = 'U';
constexpr char releaseNowByte = 'R';

// Process-wide: the crash handlers read it, and one guardian watches the
// one X pointer for the whole program.
std::atomic<int> guardianSocket{-1};
std::atomic<pid_t> guardianProcess{0};
bool startTried = false;

// Held while a byte goes out and while a dead guardian is replaced, so that
// the new one learns the button's state as it was after the last word.
std::mutex telling;
bool toldDown = false;

// The environment the first guardian had: the replacement is started from
// another thread, which must not read the live one while the program may
// be changing it.
std::vector<std::string> environmentText;
std::vector<char*> environment;

void letGo(Display* display) {
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
}

// Reads what the program said so far, without waiting: true when it has
// closed its end.
bool programEnded() {
    char byte = 0;
    for (;;) {
        const ssize_t n = ::recv(STDIN_FILENO, &byte, 1, MSG_DONTWAIT);
        if (n == 0) return true;
        if (n < 0) return false;
    }
}

int guard() {
    // Whatever the program had open (its X connection, the camera, files)
    // must not live on in here.
    close_range(3, ~0U, 0);
    // Ctrl+C and a closed terminal reach the whole process group: the
    // guardian must outlive the program to be of use, and ends with it.
    for (const int signo : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) std::signal(signo, SIG_IGN);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        // A program that ended before its guardian was loaded, its display
        // gone with it, needs no word.
        if (!programEnded())
            std::fprintf(stderr, "corvana: the button guardian cannot open the X display; a crash may leave the "
                                 "left mouse button held.\n");
        return 1;
    }
    bool down = false;
    for (;;) {
        char byte = 0;
        const ssize_t n = ::read(STDIN_FILENO, &byte, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        if (byte == downByte) down = true;
        if (byte == upByte) down = false;
        if (byte == releaseNowByte && down) {
            letGo(display);
            down = false;
        }
    }
    if (down) letGo(display);
    XCloseDisplay(display);
    return 0;
}

void keepEnvironment() {
    for (char** entry = environ; *entry; ++entry) environmentText.emplace_back(*entry);
    for (std::string& entry : environmentText) environment.push_back(entry.data());
    environment.push_back(nullptr);
}

bool start() {
    int ends[2];
    // Close-on-exec: the socket must close when the program dies, not linger
    // in a browser or a player the program started.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        std::fprintf(stderr, "corvana: cannot start the button guardian: %s\n", std::strerror(errno));
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    // The guardian lives as long as the program: started in the program's
    // folder, it would keep that folder from being unmounted, and one
    // removed before the guardian is loaded would be its working folder.
    posix_spawn_file_actions_addchdir_np(&actions, "/");
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    char name[] = "corvana";
    char* arguments[] = {name, const_cast<char*>(guardianArgument), nullptr};
    pid_t pid = 0;
    const int error = posix_spawn(&pid, "/proc/self/exe", &actions, &attributes, arguments, environment.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (error != 0) {
        ::close(ends[0]);
        std::fprintf(stderr, "corvana: cannot start the button guardian: %s\n", std::strerror(error));
        return false;
    }
    guardianProcess = pid;
    guardianSocket = ends[0];
    return true;
}

// No SIGPIPE when the guardian has gone: it has said why on its own, or
// its watcher is about to start another.
void send(char byte) {
    const int socket = guardianSocket.load();
    if (socket < 0) return;
    [[maybe_unused]] const ssize_t n = ::send(socket, &byte, 1, MSG_NOSIGNAL);
}

void tellButton(bool down) {
    const std::lock_guard<std::mutex> lock(telling);
    toldDown = down;
    send(down ? downByte : upByte);
}

// Blocks until the guardian's end of the socket closes, which only its
// death does while the program lives.
void waitForGuardianEnd(int socket) {
    for (;;) {
        pollfd watched{socket, POLLIN, 0};
        if (::poll(&watched, 1, -1) < 0) continue;
        char byte = 0;
        if (::recv(socket, &byte, 1, MSG_DONTWAIT) == 0) return;
        if (watched.revents & (POLLHUP | POLLERR | POLLNVAL)) return;
    }
}

// A guardian killed from outside leaves the program with nobody to let go of
// the button should the program die next: another is started at once and
// told whether the button is down. One that ended by itself (it found no
// display) said why, and would only end again.
void watchGuardian() {
    for (;;) {
        const int socket = guardianSocket.load();
        waitForGuardianEnd(socket);
        const std::lock_guard<std::mutex> lock(telling);
        int status = 0;
        const bool reaped = ::waitpid(guardianProcess.load(), &status, 0) > 0;
        if (reaped && !WIFSIGNALED(status)) return;
        guardianSocket = -1;
        ::close(socket);
        if (!start()) return;
        if (toldDown) send(downByte);
    }
}

}  // namespace

std::optional<int> runButtonGuardianIfAsked(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], guardianArgument) != 0) return std::nullopt;
    return guard();
}

void startButtonGuardian() {
    // Once: a guardian that cannot run would cost a process start at every
    // new mouse.
    if (startTried) return;
    startTried = true;
    keepEnvironment();
    if (start()) std::thread(watchGuardian).detach();
}

void guardianButtonDown() { tellButton(true); }

void guardianButtonUp() { tellButton(false); }

void guardianReleaseNow() { send(releaseNowByte); }

pid_t buttonGuardianPid() { return guardianProcess.load(); }

}  // namespace platform
