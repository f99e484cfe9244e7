// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recording_sound.h"

#include <chrono>
#include <exception>

// Passes plays to an inner player, if there is one, and notes them under a lock when they have
// ended, so a test can wait for sounds played on other threads.
RecordingSound::RecordingSound(std::shared_ptr<platform::Sound> inner) : inner_(std::move(inner)) {}

void RecordingSound::play(const std::string& path) {
    Played played{path, ""};
    std::exception_ptr failure;
    if (inner_) {
        try {
            inner_->play(path);
        } catch (const std::exception& e) {
            played.failure = e.what();
            // Held back so that a failed play is recorded and announced before the caller sees the
            // exception.
            failure = std::current_exception();
        }
    }
    {
        const std::lock_guard<std::mutex> guard(lock_);
        plays_.push_back(played);
    }
    finished_.notify_all();
    if (failure) std::rethrow_exception(failure);
}

std::vector<Played> RecordingSound::waitForPlays(size_t count) {
    std::unique_lock<std::mutex> guard(lock_);
    // After 30 s the list may hold fewer than `count` plays.
    finished_.wait_for(guard, std::chrono::seconds(30), [&] { return plays_.size() >= count; });
    return plays_;
}

std::shared_ptr<RecordingSound> useRecordingSound(platform::Devices& devices, std::shared_ptr<platform::Sound> inner) {
    auto recorder = std::make_shared<RecordingSound>(std::move(inner));
    devices.sound = recorder;
    return recorder;
}
