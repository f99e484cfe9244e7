// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <vector>

#include <opencv2/core/mat.hpp>

// A dark display filling the whole camera picture, with a blue light at
// `light` (picture pixels) or none.
cv::Mat lightPicture(cv::Size size, std::optional<cv::Point> light);

// Writes the pictures as an MJPG .avi at 30 frames a second; throws when
// OpenCV cannot write it.
void writeRecording(const std::string& path, const std::vector<cv::Mat>& frames);

// Every frame the recording gives back, in order.
std::vector<cv::Mat> readRecording(const std::string& path);
