// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <opencv2/core/mat.hpp>
#include <vector>

#include "support/fake_camera.h"

// One step of what the user does while a camera loop runs. It is tried before
// each frame is read, on the GUI thread, and returns true when it is done; the
// next step is tried from the next frame on.
using Step = std::function<bool()>;

// What one opened camera shows and what happens meanwhile: the picture again
// and again, up to frameLimit reads, after which every read fails.
struct CameraScript {
    cv::Mat picture;
    std::deque<Step> steps;
    int frameLimit = 3000;
};

// The n-th camera the factory opens plays the n-th script; any further camera
// delivers no frame. Every camera writes to `log`.
platform::CameraFactory scriptedCameras(std::vector<CameraScript> scripts, std::shared_ptr<CameraLog> log);

// The same for every camera opened with `devices`.
std::shared_ptr<CameraLog> useScriptedCameras(platform::Devices& devices, std::vector<CameraScript> scripts);

// Steps of a script.
// The next key poll sees this key; a run, which polls none, gets it once
// the frame about to be read has been acted on.
Step pressKey(int key);
Step waitUntil(std::function<bool()> done);  // nothing until done() holds
Step pause(int frames);                      // lets this many frames pass
Step act(std::function<void()> action);      // does something once

// A real X click on picture pixel p of the shown HighGUI window `title`;
// waits for the window to be on screen first.
Step clickPicture(const char* title, cv::Point p);
