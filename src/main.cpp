// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <iostream>

#include "gui/command_line.h"
#include "gui/startup.h"
#include "platform/display.h"
#include "platform/paths.h"

int main(int argc, char** argv) {
    platform::setApplicationIdentity();
    // Answered before any display is needed: --help, --version, a bad option.
    const gui::CommandLine line = gui::parseCommandLine(argc, argv, std::cout, std::cerr);
    if (line.exitStatus) return *line.exitStatus;
    gui::applyCommandLine(line);
    if (const std::optional<int> status = gui::answerWithoutDisplay(line, std::cout)) return *status;
    if (!platform::displayOpens(std::cerr)) return 1;

    QApplication app(argc, argv);
    if (const std::optional<int> status = gui::answerWithDisplay(line, std::cout, std::cerr)) return *status;
    return gui::mainWin();
}
