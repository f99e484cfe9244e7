// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <opencv2/core/types.hpp>

namespace store {

// Where the profile is kept, in the configuration folder.
std::string profilePath();

// The picked corners in click order, in camera-picture pixels.
using Corners = std::vector<cv::Point>;

// HSV bounds in OpenCV's 8-bit convention, both ends included.
struct MaskParams {
    std::array<int, 3> lower{};
    std::array<int, 3> upper{};
    bool operator==(const MaskParams& o) const { return lower == o.lower && upper == o.upper; }
};

// What one calibration leaves for tracking.
struct Calibration {
    Corners points;
    MaskParams maskparams;
};

std::string cornerText(const Corners& points);
std::string boundsText(const MaskParams& maskparams);
std::string profileText(const Corners& points, const MaskParams& maskparams);

// Replaces the profile file atomically; throws Failure naming the file.
void writeProfile(const Calibration& calibration);

// "points: " and "maskparams: " on two lines: what start-up repairs to and what
// stands for a system not calibrated yet.
std::string emptyProfile();

// The start-up check: exactly two lines, each holding one of the markers.
bool profileValid(const std::string& text);

// What makes a profile text fail that check, in one line a user can act on
// ("line 3 is empty"); nothing for a text that passes.
std::optional<std::string> profileProblem(const std::string& text);

// True only for the empty profile itself, with any of the three line breaks.
bool isEmptyProfile(const std::string& text);

struct ProfileValues {
    std::string points;      // the corner text
    std::string maskparams;  // the bounds text
};

// Key and value split of every line; throws Failure when a line has no colon
// or either key is missing.
ProfileValues splitProfile(const std::vector<std::string>& lines);

// Throw Failure with a description a user can act on.
Corners parseCorners(const std::string& pointsText);
MaskParams parseBounds(const std::string& boundsText);

// Corners and bounds of a stored profile text; throws Failure with a
// description a user can act on.
Calibration parseProfile(const std::string& text);

}  // namespace store
