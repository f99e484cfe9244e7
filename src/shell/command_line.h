// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <ostream>
#include <string>

#include "platform/devices.h"

namespace shell {

// What the command line asks for. Read before the QApplication exists, so
// that --help, --version and a wrong option need no display.
struct CommandLine {
    std::string camera;     // --camera; empty when not given
    std::string configDir;  // --config-dir; empty for the per-user folder
    std::string pointer;    // --pointer; empty when not given
    std::string screen;     // --screen; empty when not given
    bool listScreens = false;  // --list-screens
    bool listCameras = false;  // --list-cameras
    // Set when the program ends here: 0 after --help or --version, 2 after a
    // wrong command line.
    std::optional<int> exitStatus;
};

// Parses the arguments; the help and version texts go to out, a complaint
// and the usage to err.
CommandLine parseCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err);

// Puts the configuration folder the line names in place.
void applyCommandLine(const CommandLine& line);

// The camera, pointer and monitor this start was told to use: an option
// given wins over its environment variable.
platform::StartChoices startChoicesOf(const CommandLine& line);

// --list-cameras needs no display: the cameras go to out ("No camera found"
// when there is none), and the status to end with comes back. Nothing when the line does not ask for it.
std::optional<int> answerWithoutDisplay(const CommandLine& line, std::ostream& out);

// --list-screens and a --screen naming no monitor, once the QGuiApplication
// knows the monitors: the status to end with (0 after the list, 2 with the
// monitors there are on err), or nothing to go on.
std::optional<int> answerWithDisplay(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace shell
