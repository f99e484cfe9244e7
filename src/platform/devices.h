// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace platform {

class Camera;
class Keys;
class Mouse;
class Sound;

using CameraFactory = std::function<std::unique_ptr<Camera>()>;

// What this start was told to use, on its command line or in its
// environment; empty where it was told nothing, and the settings or the
// defaults decide.
struct StartChoices {
    std::string camera;   // --camera, else CORVANA_CAMERA
    std::string pointer;  // --pointer; CORVANA_POINTER is weighed with the session type
    std::string screen;   // --screen, else CORVANA_SCREEN
    // Where `camera` came from, as the settings page tells the user: "the
    // command line" or "CORVANA_CAMERA".
    std::string cameraFrom;
};

// The devices a run, a calibration or the camera view works with, made once
// as the program starts and handed to each of them; tests hand in doubles.
struct Devices {
    // Empty: the real camera `chosen` or the settings name. The shell cannot
    // make that one (it needs the vision libraries), so the vision part fills
    // it in for each run.
    CameraFactory openCamera;
    std::shared_ptr<Mouse> mouse;
    // Shared, so a cue thread nobody waits for keeps its player alive.
    std::shared_ptr<Sound> sound;
    // Empty: HighGUI's own keys, which the vision part knows.
    std::shared_ptr<Keys> keys;
    StartChoices chosen;
};

// The real mouse (the process's one XTest mouse, opened at its first use) and
// the real sound card, with what this start was told to use.
Devices realDevices(StartChoices chosen = {});

}  // namespace platform
