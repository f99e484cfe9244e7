// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

namespace platform {
class Sound;
}

namespace track {

// The other mode; its cue plays on `player` on a thread of its own that
// nobody waits for, which keeps the player alive until the cue is over.
bool changeMode(bool drawmode, std::shared_ptr<platform::Sound> player);

// Plays the cue of the mode entered when leaving `drawmode`, to its end: the
// cues name the mode being entered.
void sound(bool drawmode, platform::Sound& player);

}  // namespace track
