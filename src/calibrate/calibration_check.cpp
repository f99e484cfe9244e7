// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibrate/calibration_check.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

#include <opencv2/core.hpp>

#include "calibrate/warp.h"

namespace calibrate {
namespace {

// Judges a calibration's parts: the corners by the geometry of their outline, the colour bounds
// channel by channel, and a mask by how much of it is set. The two problem checks return a
// translated reason for the first fault they report, or nothing. They keep no state between calls;
// the channel names and ends are parallel tables under one index.
constexpr std::array<const char*, 3> channels = {"H", "S", "V"};
constexpr std::array<int, 3> channelEnds = {179, 255, 255};

// Positive where the outline turns clockwise on the picture (y runs down).
long long turn(cv::Point a, cv::Point b, cv::Point c) {
    // The products are widened so that large coordinates do not overflow them. For (0,0), (10,0),
    // (10,10) this gives 10 * 10 - 0 * 0 = 100, a clockwise turn; points on one line give 0.
    return static_cast<long long>(b.x - a.x) * (c.y - b.y) - static_cast<long long>(b.y - a.y) * (c.x - b.x);
}

}  // namespace

std::optional<std::string> cornersProblem(const store::Corners& points) {
    if (points.size() != 4)
        return QCoreApplication::translate("CalibrationCheck", "There are %1 corners, not four.").arg(points.size()).toStdString();
    // Done before the turns are measured, because a repeated corner would also give a turn of 0
    // and be reported as three on a line.
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j)
            if (points[i] == points[j]) return QCoreApplication::translate("CalibrationCheck", "Two corners are the same point.").toStdString();
    // The mapping takes the corners in these roles; walked round in this
    // order, a screen's outline turns the same way at every corner.
    const CornerRoles roles = orderCorners(points);
    const std::array<cv::Point, 4> outline = {roles.topLeft, roles.topRight, roles.bottomRight, roles.bottomLeft};
    bool clockwise = true;
    for (size_t i = 0; i < outline.size(); ++i) {
        const long long t = turn(outline[i], outline[(i + 1) % 4], outline[(i + 2) % 4]);
        if (t == 0) return QCoreApplication::translate("CalibrationCheck", "Three corners lie on one line.").toStdString();
        // Only noted, so that three corners on one line found later in the walk still get their
        // own message.
        if (t < 0) clockwise = false;
    }
    if (!clockwise)
        return QCoreApplication::translate("CalibrationCheck", "The outline of the corners crosses itself or bends inwards.").toStdString();
    return std::nullopt;
}

std::optional<std::string> boundsProblem(const store::MaskParams& maskparams) {
    // A value outside its channel is reported before the order of the bounds: a lower S of 300
    // over an upper of 200 is named as outside 0 to 255.
    for (size_t c = 0; c < channels.size(); ++c) {
        const QString channel = channels[c];
        if (maskparams.lower[c] < 0 || maskparams.lower[c] > channelEnds[c])
            return QCoreApplication::translate("CalibrationCheck", "The lower %1 bound is %2, outside 0 to %3.")
                .arg(channel)
                .arg(maskparams.lower[c])
                .arg(channelEnds[c])
                .toStdString();
        if (maskparams.upper[c] < 0 || maskparams.upper[c] > channelEnds[c])
            return QCoreApplication::translate("CalibrationCheck", "The upper %1 bound is %2, outside 0 to %3.")
                .arg(channel)
                .arg(maskparams.upper[c])
                .arg(channelEnds[c])
                .toStdString();
        // A lower hue above the upper one is a red range running through 0.
        if (c > 0 && maskparams.lower[c] > maskparams.upper[c])
            return QCoreApplication::translate(
                       "CalibrationCheck",
                       "The lower %1 bound (%2) lies above the upper %1 bound (%3), so the colour range matches nothing.")
                .arg(channel)
                .arg(maskparams.lower[c])
                .arg(maskparams.upper[c])
                .toStdString();
    }
    return std::nullopt;
}

double matchedShare(const cv::Mat& mask) {
    // An empty mask has a total of 0, and dividing by it would give NaN.
    if (mask.empty()) return 0;
    return static_cast<double>(cv::countNonZero(mask)) / static_cast<double>(mask.total());
}

}  // namespace calibrate
