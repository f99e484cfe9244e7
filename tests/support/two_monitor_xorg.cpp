// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/two_monitor_xorg.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

// A single screen on the dummy driver. Its virtual size must hold both monitors side by side: 1280
// + 1024 = 2304 pixels across and 768 down, well within 4096 x 2048.
const char* const config = R"(Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0 - 1000.0
  VertRefresh 5.0 - 200.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 4096 2048
  EndSubSection
EndSection
)";

// The dummy driver has no 1280 x 720 mode of its own: this is cvt's.
const char* const layout =
    "xrandr --newmode corvana1280x720 74.50 1280 1344 1472 1664 720 723 728 748 -hsync +vsync && "
    "xrandr --addmode DUMMY0 corvana1280x720 && xrandr --addmode DUMMY1 1024x768 && "
    "xrandr --output DUMMY0 --mode corvana1280x720 --pos 0x0 --primary "
    "--output DUMMY1 --mode 1024x768 --pos 1280x0";

// Asks through a new xrandr process each time, so the answer is what a fresh client sees; empty
// when the process cannot be started.
std::string monitorList(const std::string& display) {
    std::string text;
    if (FILE* out = popen(("DISPLAY=" + display + " xrandr --listmonitors").c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, out)) text += buffer;
        pclose(out);
    }
    return text;
}

// Takes the first number from 50 to 99 that has neither a lock file nor a socket, or -1 when all
// are in use.
int freeDisplayNumber() {
    for (int n = 50; n < 100; ++n)
        if (!std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock") &&
            !std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)))
            return n;
    return -1;
}

}  // namespace

// Does not throw when the server fails to start: the reason is kept for the test to read.
TwoMonitorXorg::TwoMonitorXorg() { problem_ = start(); }

// Returns at the first step that fails. Whatever was started by then stays in server_ and
// connection_, where the destructor finds it.
std::string TwoMonitorXorg::start() {
    if (!std::filesystem::exists("/usr/lib/xorg/modules/drivers/dummy_drv.so"))
        return "Xorg's dummy driver is not installed (xserver-xorg-video-dummy)";
    const int number = freeDisplayNumber();
    if (number < 0) return "no free display number";
    display_ = ":" + std::to_string(number);
    const std::string configPath = folder_.filePath("xorg.conf").toStdString();
    const std::string logPath = folder_.filePath("xorg.log").toStdString();
    // The unnamed stream is closed at the end of this statement, so the whole text is in the file
    // before the server reads it.
    std::ofstream(configPath) << config;
    server_ = fork();
    if (server_ == 0) {
        // Its messages are in the log file.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execlp("Xorg", "Xorg", display_.c_str(), "-config", configPath.c_str(), "-noreset", "-nolisten", "tcp",
               "-logfile", logPath.c_str(), static_cast<char*>(nullptr));
        // Reached only when Xorg could not be executed. _exit ends the child without running the
        // exit handlers or flushing the stdio buffers it copied from the test.
        _exit(127);
    }
    // Up to 300 tries with 50 ms between them, so about 15 seconds for the server to accept a
    // connection.
    for (int i = 0; i < 300 && !connection_; ++i) {
        connection_ = XOpenDisplay(display_.c_str());
        if (!connection_) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!connection_) return "Xorg did not start; see " + logPath;
    // The layout is passed in single quotes and so must contain none itself. Its steps are joined
    // by &&, so one failing xrandr call fails the whole command.
    const std::string command = "DISPLAY=" + display_ + " sh -c '" + layout + "'";
    if (std::system(command.c_str()) != 0) return "xrandr could not lay out the two monitors";
    // The new layout is waited for as a client started now would see it.
    for (int i = 0; i < 100; ++i) {
        if (monitorList(display_).find("DUMMY1 1024/") != std::string::npos) return "";
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return "the second monitor did not appear: " + monitorList(display_);
}

TwoMonitorXorg::~TwoMonitorXorg() {
    // Closed while the server still runs: Xlib ends the whole process when it finds its connection
    // broken.
    if (connection_) XCloseDisplay(connection_);
    // Without a child server_ is -1, and kill(-1) would signal every process the user may signal.
    if (server_ > 0) {
        kill(server_, SIGTERM);
        // Reaps the child, and keeps folder_ in place until the server has gone, since members are
        // destroyed after this body.
        waitpid(server_, nullptr, 0);
    }
}

std::pair<int, int> TwoMonitorXorg::pointer() const {
    Window root = 0, child = 0;
    int x = 0, y = 0, winX = 0, winY = 0;
    unsigned int mask = 0;
    XQueryPointer(connection_, DefaultRootWindow(connection_), &root, &child, &x, &y, &winX, &winY, &mask);
    return {x, y};
}

void TwoMonitorXorg::movePointer(int x, int y) const {
    // Screen -1 means the one the pointer is on; XSync then waits until the server has handled the
    // motion.
    XTestFakeMotionEvent(connection_, -1, x, y, CurrentTime);
    XSync(connection_, False);
}
