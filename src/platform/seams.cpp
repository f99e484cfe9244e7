// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/seams.h"

#include "platform/camera.h"
#include "platform/mouse.h"
#include "platform/sound.h"

namespace platform {

Seams& seams() {
    // Never destroyed: a cue thread nobody waits for may still ask for the
    // player while the program's statics are being torn down.
    static Seams* registry = new Seams;
    return *registry;
}

void resetSeams() {
    Seams& s = seams();
    s.cameraFactory = nullptr;
    s.mouse.reset();
    {
        const std::lock_guard<std::mutex> guard(s.soundLock);
        s.sound.reset();
    }
    s.keyScript.clear();
    s.boxAnswerer = nullptr;
    s.assetDir.clear();
}

}  // namespace platform
