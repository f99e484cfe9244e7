// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "platform/screens.h"
#include "store/settings.h"

namespace gui {

// Where tracking puts the working square for a run: the monitor named by
// --screen for this start, at its full size; else the monitor chosen in the
// settings, at the settings' width and height; else the desktop's top-left
// corner, as before monitors could be chosen. The desktop's own dialog picks
// the monitor on the portal path, so there only the size counts. Throws
// base::Failure naming a chosen monitor that is not connected.
store::Resolution screenForRun(const store::Settings& settings, const std::vector<platform::ScreenInfo>& screens);

// Makes the camera remembered in the settings the one a run opens, unless
// --camera or CORVANA_CAMERA named one for this start. Throws base::Failure
// when the remembered camera is not there.
void useRememberedCamera(const store::Settings& settings);

// The monitor --screen named for this start; empty when none.
std::string screenForThisStart();

}  // namespace gui
