// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace track {

// The other mode; its cue plays on a thread of its own that nobody waits for.
bool changeMode(bool drawmode);

// Plays the cue of the mode entered when leaving `drawmode`, to its end: the
// cues name the mode being entered.
void sound(bool drawmode);

}  // namespace track
