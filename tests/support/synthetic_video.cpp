// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/synthetic_video.h"

#include <stdexcept>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

cv::Mat lightPicture(cv::Size size, std::optional<cv::Point> light) {
    cv::Mat picture(size, CV_8UC3, cv::Scalar(25, 25, 25));
    if (light) {
        cv::circle(picture, *light, 8, cv::Scalar(255, 80, 0), cv::FILLED);
        cv::circle(picture, *light, 3, cv::Scalar(255, 170, 120), cv::FILLED);
    }
    return picture;
}

void writeRecording(const std::string& path, const std::vector<cv::Mat>& frames) {
    if (frames.empty()) throw std::invalid_argument("a recording needs frames");
    cv::VideoWriter writer(path, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 30, frames.front().size());
    if (!writer.isOpened()) throw std::runtime_error("cannot write " + path);
    for (const cv::Mat& frame : frames) writer.write(frame);
}

std::vector<cv::Mat> readRecording(const std::string& path) {
    cv::VideoCapture capture(path);
    std::vector<cv::Mat> frames;
    cv::Mat frame;
    while (capture.read(frame) && !frame.empty()) frames.push_back(frame.clone());
    return frames;
}
