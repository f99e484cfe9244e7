// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <memory>

namespace platform {

class Camera;
class Mouse;
class Sound;

using CameraFactory = std::function<std::unique_ptr<Camera>()>;

// The devices a run, a calibration or the camera view works with, made once
// as the program starts and handed to each of them; tests hand in doubles.
struct Devices {
    // Empty: the camera the program was started with. The shell cannot make
    // that one (it needs the vision libraries), so the vision part fills it in.
    CameraFactory openCamera;
    std::shared_ptr<Mouse> mouse;
    // Shared, so a cue thread nobody waits for keeps its player alive.
    std::shared_ptr<Sound> sound;
};

// The real mouse (the process's one XTest mouse, opened at its first use) and
// the real sound card.
Devices realDevices();

}  // namespace platform
