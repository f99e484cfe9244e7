// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_camera.h"

FakeCamera::FakeCamera(std::vector<cv::Mat> frames, std::shared_ptr<CameraLog> log, BeforeRead before)
    : frames_(std::move(frames)), log_(std::move(log)), before_(std::move(before)) {
    ++log_->opened;
}

bool FakeCamera::read(cv::Mat& frame) {
    // Counts every attempt, including those that fail after release or past the last frame.
    ++log_->reads;
    if (released_) return false;
    // Gets the index before it advances: 0 ahead of the first frame and, with two frames, 2 ahead
    // of the read that fails.
    if (before_) before_(static_cast<int>(next_));
    if (next_ >= frames_.size()) return false;
    // Copies the pixels, so a caller drawing on its frame does not alter the stored one.
    frames_[next_++].copyTo(frame);
    return true;
}

void FakeCamera::setControls(const platform::CameraControls& controls) {
    log_->exposures.push_back(controls.exposure);
    answer_ = {platform::ControlsAnswer::State::answered, log_->refuses};
}

void FakeCamera::release() {
    ++log_->released;
    released_ = true;
}

std::shared_ptr<CameraLog> useFakeCamera(platform::Devices& devices, std::vector<cv::Mat> frames, BeforeRead before) {
    auto log = std::make_shared<CameraLog>();
    // Each opening starts again from the first frame, while all cameras add to one log.
    devices.openCamera = [frames, before, log] { return std::make_unique<FakeCamera>(frames, log, before); };
    return log;
}

