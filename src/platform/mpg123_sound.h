// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <mutex>
#include <optional>
#include <string>

#include "platform/sound.h"

struct out123_struct;

namespace platform {

// Decodes with libmpg123 and plays with libout123. The output is opened at
// the first cue and kept for every later one, or its failure kept and told
// again: opening it per cue loads and unloads the driver module each time,
// which leaks about 100 KB a cue where the device cannot be opened. Cues on
// several threads take turns on it: a cue that finds it busy waits for the
// one playing, so every mode switch is heard, in order.
class Mpg123Sound : public Sound {
public:
    // The sound card through PulseAudio or ALSA. The library's default list
    // is never used: on a machine without sound it probes for seconds and
    // then hangs.
    Mpg123Sound();
    // Any out123 driver and device; the "wav" driver takes a file name,
    // which lets tests hear a cue without a sound card.
    Mpg123Sound(std::string driver, std::string device);

    ~Mpg123Sound() override;
    Mpg123Sound(const Mpg123Sound&) = delete;
    Mpg123Sound& operator=(const Mpg123Sound&) = delete;

    void play(const std::string& path) override;

private:
    out123_struct* output();

    std::string driver_;
    std::string device_;
    std::mutex outputLock_;
    out123_struct* output_ = nullptr;
    std::optional<std::string> openFailure_;
};

}  // namespace platform
