// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <opencv2/core/mat.hpp>

#include "capture/camera.h"

// What a fake camera did, readable after the camera is gone.
struct CameraLog {
    int opened = 0;
    int reads = 0;
    int released = 0;
    // The exposure of each setControls, in order.
    std::vector<int> exposures;
    // What every camera of this log refuses to have set, as a camera without
    // those controls does.
    std::vector<platform::Control> refuses;
};

// Called before each read with the number of frames handed out so far, so a
// test sees what the program made of one frame before the next one comes.
using BeforeRead = std::function<void(int served)>;

// Gives its frames in order, then fails every read, as a recording that ends.
class FakeCamera : public platform::Camera {
public:
    FakeCamera(std::vector<cv::Mat> frames, std::shared_ptr<CameraLog> log, BeforeRead before = {});
    bool read(cv::Mat& frame) override;
    void setControls(const platform::CameraControls& controls) override;
    platform::ControlsAnswer controlsAnswer() const override { return answer_; }
    void release() override;

private:
    std::vector<cv::Mat> frames_;
    std::shared_ptr<CameraLog> log_;
    BeforeRead before_;
    size_t next_ = 0;
    bool released_ = false;
    platform::ControlsAnswer answer_;
};

// Every camera opened with `devices` plays these frames; returns their log.
std::shared_ptr<CameraLog> useFakeCamera(platform::Devices& devices, std::vector<cv::Mat> frames,
                                         BeforeRead before = {});
