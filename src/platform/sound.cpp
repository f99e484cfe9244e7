// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound.h"

#include "platform/mpg123_sound.h"
#include "platform/seams.h"

namespace platform {

// Hands out one shared player, built on first use under the lock that setSound also takes; a
// caller's copy outlives a replacement.
std::shared_ptr<Sound> sound() {
    Seams& s = seams();
    const std::lock_guard<std::mutex> guard(s.soundLock);
    if (!s.sound) s.sound = std::make_shared<Mpg123Sound>();
    return s.sound;
}

// After a null replacement, the next sound() builds a new Mpg123Sound.
void setSound(std::shared_ptr<Sound> replacement) {
    Seams& s = seams();
    const std::lock_guard<std::mutex> guard(s.soundLock);
    s.sound = std::move(replacement);
}

}  // namespace platform
