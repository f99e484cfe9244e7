// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace platform {

// The arguments without Qt's own "-platform NAME" (or "--platform NAME"),
// which belongs to the toolkit rather than to the program's options.
std::vector<std::string> withoutQtPlatform(int argc, char** argv);

// Every part of the program that reaches the desktop (the key grab, the
// kept-above status window, XTest, the input shape) speaks X11; on a Wayland
// desktop it runs through XWayland. The session's QT_QPA_PLATFORM would put
// Qt on Wayland natively where its plugin is installed, so only Qt's own
// -platform argument may choose another platform. Call before QApplication.
void chooseX11Platform(int argc, char** argv);

}  // namespace platform
