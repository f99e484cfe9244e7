// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace platform {

class Sound {
public:
    virtual ~Sound() = default;
    // Plays one MP3 file to its end on the calling thread; throws
    // base::Failure when the file or the sound device fails.
    virtual void play(const std::string& path) = 0;
};

}  // namespace platform
