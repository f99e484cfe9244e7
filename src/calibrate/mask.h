// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <opencv2/core/mat.hpp>
#include <optional>

#include "platform/camera.h"
#include "platform/keys.h"
#include "store/profile.h"

namespace calibrate {

// The bounds the user chose for the light, by the automatic method or on the
// six trackbars against a live preview. Nothing when the user pressed ESC or
// the camera failed; the camera is then released and every HighGUI window
// closed. Otherwise the camera stays open for its owner, and `square` holds
// the last frame straightened onto the working square, for judging the
// bounds by. The user's keys come from `keys`.
std::optional<store::MaskParams> maskImage(platform::Camera& cap, platform::Keys& keys, const cv::Mat& mat,
                                           cv::Mat& square);

// Fixed bounds that isolate a blue light.
store::MaskParams automaticMaskParams();

// The six trackbars of "Create Mask". A trackbar that cannot be read keeps
// its value from `last`.
store::MaskParams manualMaskParams(const store::MaskParams& last);

// What the preview keeps from one frame to the next.
struct PreviewBuffers {
    cv::Mat mask;
    cv::Mat maskPart;
    cv::Mat masked;
    cv::Mat shown;
};

// Shows `frame` in "Windows", scaled to previewSide pixels square, with every
// pixel outside the bounds black.
void showMaskCreation(const store::MaskParams& maskparams, const cv::Mat& frame, const cv::Mat& hsv,
                      int previewSide, PreviewBuffers& buffers);

// The trackbars' change handler: the bounds are read once a frame instead.
void noFunc(int pos, void* userdata);

}  // namespace calibrate
