// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/devices.h"
#include "platform/sound.h"

// One finished play: the file, and the failure's text when it failed.
struct Played {
    std::string path;
    std::string failure;
};

// Records every play, from any thread. With an inner player it plays through
// it and passes its failures on, as the real player would throw them.
class RecordingSound : public platform::Sound {
public:
    explicit RecordingSound(std::shared_ptr<platform::Sound> inner = nullptr);
    void play(const std::string& path) override;

    // Blocks until `count` plays have finished, so tests need not guess how
    // long a cue thread takes; gives up after a generous safety limit.
    std::vector<Played> waitForPlays(size_t count);

private:
    std::shared_ptr<platform::Sound> inner_;
    std::mutex lock_;
    std::condition_variable finished_;
    std::vector<Played> plays_;
};

// Puts a recording player into `devices`.
std::shared_ptr<RecordingSound> useRecordingSound(platform::Devices& devices,
                                                  std::shared_ptr<platform::Sound> inner = nullptr);
