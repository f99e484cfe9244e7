// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Resident memory of the main window while the user opens the settings page
// and the more-info page alternately, many times over. Run from the source
// tree under a display: xvfb-run -a ./build/page_memory [openings]
#include <QApplication>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "gui/mainwin.h"
#include "gui/palette.h"
#include "store/settings.h"

namespace {

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int openings = argc > 1 ? std::atoi(argv[1]) : 500;
    gui::registerFont();
    store::StartupFiles files{store::defaultSettings(1920, 1080), store::defaultSettings(1920, 1080)};
    const std::unique_ptr<gui::MainWindow> root(gui::buildMainWindow(files, platform::realDevices()));
    root->show();
    settle();
    auto* settings = root->findChild<QPushButton*>("settings");
    auto* moreInfo = root->findChild<QPushButton*>("howtouse");
    // One round first, so that the pages and the toolkit's caches exist.
    settings->click();
    moreInfo->click();
    settle();
    const long before = residentKiB();
    for (int i = 0; i < openings; ++i) {
        settings->click();
        settle();
        moreInfo->click();
        settle();
    }
    const long after = residentKiB();
    std::printf("openings of each page: %d\nresident before: %ld KiB\nresident after: %ld KiB\ngrowth: %ld KiB\n",
                openings, before, after, after - before);
    return 0;
}
