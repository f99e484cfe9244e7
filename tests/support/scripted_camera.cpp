// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scripted_camera.h"

#include "capture/camera.h"
#include "support/typed_keys.h"
#include "support/highgui_window.h"
#include "support/x_desktop.h"

namespace {

// The picture again and again, running the script's steps one by one: each
// is tried before a read until it says it is done.
std::unique_ptr<platform::Camera> scriptedCamera(CameraScript script, std::shared_ptr<CameraLog> log) {
    // Builds cameras that play scripts: each opened camera takes the next script, repeats its
    // picture and tries the front step before a read. A step that returns false stays at the front
    // and is tried again, so a script can wait for the program. State that must last between calls
    // sits behind shared pointers, because a std::function may be copied.
    auto steps = std::make_shared<std::deque<Step>>(std::move(script.steps));
    std::vector<cv::Mat> frames;
    // The copies are cv::Mat headers sharing one pixel buffer, so 3000 frames cost little memory.
    if (!script.picture.empty()) frames.assign(script.frameLimit, script.picture);
    return std::make_unique<FakeCamera>(std::move(frames), std::move(log), [steps](int) {
        if (!steps->empty() && steps->front()()) steps->pop_front();
    });
}

}  // namespace

platform::CameraFactory scriptedCameras(std::vector<CameraScript> scripts, std::shared_ptr<CameraLog> log) {
    auto pending = std::make_shared<std::deque<CameraScript>>(scripts.begin(), scripts.end());
    return [log, pending] {
        CameraScript script;
        if (!pending->empty()) {
            script = std::move(pending->front());
            pending->pop_front();
        }
        return scriptedCamera(std::move(script), log);
    };
}

std::shared_ptr<CameraLog> useScriptedCameras(platform::Devices& devices, std::vector<CameraScript> scripts) {
    auto log = std::make_shared<CameraLog>();
    devices.openCamera = scriptedCameras(std::move(scripts), log);
    return log;
}

Step pressKey(int key) {
    return [key] {
        typedKeys().type({key});
        return true;
    };
}

Step waitUntil(std::function<bool()> done) { return done; }

Step pause(int frames) {
    auto left = std::make_shared<int>(frames);
    // pause(2) answers false, false, then true: the next step gets its turn on the fourth read.
    return [left] { return (*left)-- <= 0; };
}

Step act(std::function<void()> action) {
    return [action] {
        action();
        return true;
    };
}

Step clickPicture(const char* title, cv::Point p) {
    return [title, p] {
        const auto screen = picturePointOnScreen(title, p);
        // No window yet: the step stays and is tried again before the next read.
        if (!screen) return false;
        xClick(*screen);
        return true;
    };
}
