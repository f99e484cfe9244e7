// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/devices.h"

namespace app {

// The program: font, signals, the checks that come before any file is
// touched (assets, configuration folder, one copy per folder), the start-up
// pass over the data files, the main window, tracking at launch when asked,
// then the event loop, all with `devices`, made once as the program starts.
// Returns the exit status.
int mainWin(platform::Devices devices);

}  // namespace app
