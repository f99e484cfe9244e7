// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/synthetic_video.h"

#include <stdexcept>

#include <opencv2/videoio.hpp>

#include "demo/light_scene.h"

cv::Mat lightPicture(cv::Size size, std::optional<cv::Point> light) {
    cv::Mat picture(size, CV_8UC3, cv::Scalar(25, 25, 25));
    if (light) drawLight(picture, *light);
    return picture;
}

// The check for an empty list comes first because the next step reads the first picture's size,
// which then holds for the whole recording: every later picture must match it.
void writeRecording(const std::string& path, const std::vector<cv::Mat>& frames) {
    if (frames.empty()) throw std::invalid_argument("a recording needs frames");
    cv::VideoWriter writer = openRecording(path, frames.front().size());
    for (const cv::Mat& frame : frames) writer.write(frame);
}

std::vector<cv::Mat> readRecording(const std::string& path) {
    cv::VideoCapture capture(path);
    std::vector<cv::Mat> frames;
    // Each read decodes into this same Mat, so pictures are cloned before they are stored. A path
    // that cannot be opened gives an empty list.
    cv::Mat frame;
    while (capture.read(frame) && !frame.empty()) frames.push_back(frame.clone());
    return frames;
}
