// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <iostream>
#include <string>
#include <vector>

#include "gui/language.h"
#include "platform/accessibility_bus.h"
#include "platform/button_guardian.h"
#include "platform/devices.h"
#include "platform/display.h"
#include "platform/paths.h"
#include "platform/qt_platform.h"
#include "shell/command_line.h"
#include "app/startup.h"

int main(int argc, char** argv) {
    // The guardian is this program run again; it needs none of what follows.
    if (const auto status = platform::runButtonGuardianIfAsked(argc, argv)) return *status;
    platform::setApplicationIdentity();
    // Answered before any display is needed: --help, --version, a bad option.
    // Qt's -platform is Qt's to read, not a wrong option.
    std::vector<std::string> ours = platform::withoutQtPlatform(argc, argv);
    std::vector<char*> ourArgv;
    for (std::string& argument : ours) ourArgv.push_back(argument.data());
    const shell::CommandLine line =
        shell::parseCommandLine(static_cast<int>(ourArgv.size()), ourArgv.data(), std::cout, std::cerr);
    if (line.exitStatus) return *line.exitStatus;
    shell::applyCommandLine(line);
    platform::chooseX11Platform(argc, argv);
    if (const std::optional<int> status = shell::answerWithoutDisplay(line, std::cout)) return *status;
    if (!platform::displayOpens(std::cerr)) return 1;

    // The program draws no OpenGL: without this, Qt loads the whole GL stack
    // (Mesa and its compiler, a tenth of a second and tens of megabytes) before
    // the first window can map, only to offer GL child widgets it never gets.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    platform::joinAccessibilityBusAlways();
    QApplication app(argc, argv);
    const gui::Translation translation(gui::desktopLanguages(), platform::translationDir());
    if (const std::optional<int> status = shell::answerWithDisplay(line, std::cout, std::cerr)) return *status;
    platform::startAccessibilityBus();
    return app::mainWin(platform::realDevices(shell::startChoicesOf(line)));
}
