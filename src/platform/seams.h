// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace platform {

class Camera;
class Mouse;
class Sound;

using CameraFactory = std::function<std::unique_ptr<Camera>()>;

// Which message box: popUp takes information (1) or question (2, and any
// other number); warning is the error box.
enum class BoxKind : int { warning = 0, information = 1, question = 2 };

// Stands in for the user at a message box; the return value answers a question.
using BoxAnswerer = std::function<bool(const std::string& title, const std::string& message, BoxKind kind)>;

// Everything a test may put in place of the real camera, mouse, sound card,
// keyboard and user. Kept together so that one call puts all of it back and
// any number of tests can share a process.
struct Seams {
    CameraFactory cameraFactory;        // empty: the real camera
    std::unique_ptr<Mouse> mouse;       // null: the real XTest mouse
    std::shared_ptr<Sound> sound;       // null: the real player; guarded by soundLock
    std::mutex soundLock;               // cue threads ask for the player too
    std::deque<int> keyScript;          // answers to the next key polls
    BoxAnswerer boxAnswerer;            // empty: real message boxes
    std::string assetDir;               // empty: found from the executable
};

Seams& seams();

// The real devices and the real user again.
void resetSeams();

}  // namespace platform
