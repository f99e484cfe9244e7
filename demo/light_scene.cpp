// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo/light_scene.h"

#include <stdexcept>

#include <opencv2/imgproc.hpp>

// Paints the light and opens the recording its frames can go into. The wide disc is drawn first so
// that the paler core stays visible on top.
void drawLight(cv::Mat& picture, cv::Point at) {
    cv::circle(picture, at, 8, cv::Scalar(255, 80, 0), cv::FILLED);
    cv::circle(picture, at, 3, cv::Scalar(255, 170, 120), cv::FILLED);
}

cv::VideoWriter openRecording(const std::string& path, cv::Size size) {
    cv::VideoWriter writer(path, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 30, size);
    if (!writer.isOpened()) throw std::runtime_error("cannot write " + path);
    return writer;
}
