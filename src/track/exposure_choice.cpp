// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track/exposure_choice.h"

#include <algorithm>

#include <opencv2/core.hpp>
#include <opencv2/highgui.hpp>

#include "calibrate/mask_windows.h"
#include "capture/camera.h"
#include "highgui/highgui.h"
#include "store/setting_table.h"

namespace track {
namespace {

// Channels are in OpenCV's blue, green, red order.
const cv::Scalar clippedColour(0, 255, 255);

// An answer still pending does not count as taken, even if its refused list is empty.
bool exposureTaken(const platform::ControlsAnswer& answer) {
    return answer.state == platform::ControlsAnswer::State::answered &&
           std::find(answer.refused.begin(), answer.refused.end(), platform::Control::exposure) ==
               answer.refused.end();
}

void addSlider(const char* window, int exposure) {
    cv::createTrackbar(exposureTrackbar, window, nullptr, store::maxExposure);
    cv::setTrackbarMin(exposureTrackbar, window, store::minExposure);
    // Starting at the current exposure keeps follow() from reading the new slider as a user's
    // choice.
    cv::setTrackbarPos(exposureTrackbar, window, exposure);
    calibrate::widenTrackbars(window);
}

}  // namespace

void markFullBrightness(cv::Mat& picture, const cv::Mat& frame, cv::Mat& unclipped) {
    // inRange marks pixels whose three channels are all at most 254, so the inversion marks those
    // with at least one at 255: (10, 255, 40) gives 0, then 255, and is painted.
    cv::inRange(frame, cv::Scalar::all(0), cv::Scalar::all(254), unclipped);
    cv::bitwise_not(unclipped, unclipped);
    picture.setTo(clippedColour, unclipped);
}

std::optional<int> ExposureChoice::follow(platform::Camera& camera, const char* window) {
    const platform::ControlsAnswer answer = camera.controlsAnswer();
    if (!sliderShown_ && exposureTaken(answer)) {
        addSlider(window, controls_.exposure);
        sliderShown_ = true;
    }
    std::optional<int> chosen;
    if (sliderShown_) {
        const std::optional<int> at = platform::trackbarPos(exposureTrackbar, window);
        // Storing the value before sending it makes the next frame compare equal, so one move is
        // reported once; without a position nothing changes.
        if (at && *at != controls_.exposure) {
            controls_.exposure = *at;
            camera.setControls(controls_);
            chosen = *at;
        }
    }
    // Built after the slider is read, so the lines carry an exposure chosen in this frame.
    std::vector<std::string> lines = platform::controlsLines(answer, controls_);
    if (lines != lines_) {
        lines_ = std::move(lines);
        std::string text;
        for (const std::string& line : lines_) text += (text.empty() ? "" : "\n") + line;
        calibrate::showGuide(window, text);
    }
    return chosen;
}

}  // namespace track
