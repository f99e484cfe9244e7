// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <vector>

#include <opencv2/core/mat.hpp>

#include "capture/camera_controls.h"

namespace platform {
class Camera;
}

namespace track {

constexpr const char* exposureTrackbar = "Exposure (0.1 ms)";

// Pixels at full brightness in any channel, yellow in `picture`: where the
// camera clips, as a light's core does when the exposure is too long.
// `unclipped` is the per-frame buffer it works in.
void markFullBrightness(cv::Mat& picture, const cv::Mat& frame, cv::Mat& unclipped);

// The camera view's part in choosing the exposure: it says what the camera
// made of its controls above the picture, and once the camera has taken the
// exposure it adds a slider to the window; a moved slider's value goes to the
// camera.
class ExposureChoice {
public:
    explicit ExposureChoice(const platform::CameraControls& controls) : controls_(controls) {}

    // Once a frame, with the picture shown in `window`. Gives the exposure
    // the user has just chosen, once for each change.
    std::optional<int> follow(platform::Camera& camera, const char* window);

    // What the window says about the controls; empty until the camera has
    // answered.
    const std::vector<std::string>& lines() const { return lines_; }

private:
    platform::CameraControls controls_;
    std::vector<std::string> lines_;
    bool sliderShown_ = false;
};

}  // namespace track
