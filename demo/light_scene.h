// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include <opencv2/core/mat.hpp>
#include <opencv2/videoio.hpp>

// The small blue light as a webcam sees it: a saturated disc with a paler
// core. The automatic colour range takes it; the demo and the tests draw
// the same one.
void drawLight(cv::Mat& picture, cv::Point at);

// An MJPG .avi at 30 frames a second, written frame by frame, which the
// program replays through --camera; throws when OpenCV cannot write it.
cv::VideoWriter openRecording(const std::string& path, cv::Size size);
