// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <system_error>
#include <thread>

#include "platform/assets.h"
#include "platform/paths.h"
#include "platform/sound.h"
#include "track/mode_switch.h"

namespace track {

bool changeMode(bool drawmode, std::shared_ptr<platform::Sound> player) {
    try {
        std::thread([drawmode, player] { sound(drawmode, *player); }).detach();
    } catch (const std::system_error&) {
        // No thread to spare means no cue; the switch itself must not fail.
    }
    return !drawmode;
}

void sound(bool drawmode, platform::Sound& player) {
    try {
        player.play(
            platform::assetPath(drawmode ? platform::assets::draggingCue : platform::assets::drawingCue));
    } catch (...) {
        // A cue is only a courtesy: nobody waits for this thread and there is
        // no window it could speak through, and anything escaping here would
        // end the program in the middle of tracking.
    }
}

}  // namespace track
