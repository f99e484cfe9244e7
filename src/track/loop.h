// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "store/profile.h"
#include "store/settings.h"

namespace track {

// How a run ended, as far as the launcher must tell the user.
enum class RunEnd {
    stopped,        // ESC, the status window closed, or the recording ended
    noPicture,      // the camera could not be opened or gave not even a first frame
    cameraStopped,  // the camera went silent in the middle of the run
};

// One tracking run on the GUI thread, from the first frame to ESC, the status
// window's close button, the camera's last frame or a camera silent for 5 s
// (the left button is let go after half a second of silence). The mouse follows the
// light, scaled onto `screen`. However the run ends, the left button and the
// camera have been let go; a failure leaves at once after that, and closing
// the HighGUI windows is then the caller's.
RunEnd start(const store::Calibration& calibration, const store::Resolution& screen);

}  // namespace track
