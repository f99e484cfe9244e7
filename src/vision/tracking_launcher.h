// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

#include "platform/devices.h"
#include "store/settings.h"

class QWidget;

namespace track {
class Run;
}

namespace vision {

// Starts one tracking run from the stored profile, read afresh, onto the
// monitor and resolution of `settings` (those in memory), and returns at
// once: the run goes on in the event loop with the main window hidden, and
// the window comes back, after any box about how the run ended, once it is
// over. False when the run was refused with a box, or while the window is
// busy (a run going on or on its way, a calibration, the camera view). The run works with `devices`, but for the portal's
// mouse in place of theirs where the desktop asks for it; the run begins
// once the desktop allowed that, and a refusal is told in a box.
// `told` hears as the run begins and as it ends, before any box about the end.
bool startTracking(QWidget* root, const store::Settings& settings, platform::Devices devices,
                   std::function<void(bool going)> told = {});

// The run going on for this window, if any.
track::Run* currentRun(QWidget* root);

// Ends the run going on, as ESC does; nothing when none is.
void stopTracking(QWidget* root);

}  // namespace vision
