// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace platform {

// A camera setting that is a device number ("0", "2") rather than a name.
bool isDeviceIndex(const std::string& setting);

// Why the camera named by `setting` (empty: device 0) gave no picture, in
// words the user can act on: a setting Corvana does not open, no such camera,
// a camera the user may not open, one another program uses, a file that is
// not a video. Looks at
// the path with stat() and a non-blocking open(), never at a pipe; what it
// cannot tell apart gets the advice of unexplainedNoPicture. `action` is what
// the user clicked, to be clicked again once the camera is put right
// ("START", "CALIBRATION").
std::string cameraProblem(const std::string& setting, const std::string& name, const std::string& action);

// The advice when nothing more is known: `name` is how the user knows it.
std::string unexplainedNoPicture(const std::string& name, const std::string& action);

}  // namespace platform
