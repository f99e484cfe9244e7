// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibrate/screen_finder.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "calibrate/warp.h"

namespace calibrate {
namespace {

// Below this brightness step between the white and the black screen the
// camera saw no screen at all; below the second it saw one too dimly to
// find its edges.
constexpr double noScreenStep = 12;
constexpr double dimScreenStep = 40;
// A screen covering less of the picture than this leaves too few pixels per
// side for corners within a pixel.
constexpr double smallestShare = 0.02;
// How far across each side the edge is looked for, in pixels.
constexpr double edgeReach = 8;
constexpr double edgeStep = 0.25;

using Quad = std::array<cv::Point2d, 4>;

cv::Mat greyFloat(const cv::Mat& picture) {
    cv::Mat grey, result;
    if (picture.channels() == 3)
        cv::cvtColor(picture, grey, cv::COLOR_BGR2GRAY);
    else
        grey = picture;
    grey.convertTo(result, CV_32F);
    return result;
}

// Bilinear, with the border repeated outwards.
double sample(const cv::Mat& image, cv::Point2d p) {
    const double x = std::clamp(p.x, 0.0, image.cols - 1.001), y = std::clamp(p.y, 0.0, image.rows - 1.001);
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    const double fx = x - left, fy = y - top;
    const float* upper = image.ptr<float>(top) + left;
    const float* lower = image.ptr<float>(top + 1) + left;
    return (upper[0] * (1 - fx) + upper[1] * fx) * (1 - fy) + (lower[0] * (1 - fx) + lower[1] * fx) * fy;
}

// Corners in the picture's clockwise order (y runs down), starting anywhere.
Quad clockwise(std::vector<cv::Point2d> points) {
    cv::Point2d centre;
    for (const auto& p : points) centre += p * 0.25;
    std::sort(points.begin(), points.end(), [centre](const cv::Point2d& a, const cv::Point2d& b) {
        return std::atan2(a.y - centre.y, a.x - centre.x) < std::atan2(b.y - centre.y, b.x - centre.x);
    });
    return {points[0], points[1], points[2], points[3]};
}

// The four corners of the outline, roughly: the polygon of its hull when that
// has four corners, else the smallest rectangle around it.
Quad roughCorners(const std::vector<cv::Point>& contour) {
    std::vector<cv::Point> hull, polygon;
    cv::convexHull(contour, hull);
    cv::approxPolyDP(hull, polygon, 0.02 * cv::arcLength(hull, true), true);
    std::vector<cv::Point2d> points;
    if (polygon.size() == 4) {
        for (const cv::Point& p : polygon) points.emplace_back(p);
    } else {
        cv::Point2f box[4];
        cv::minAreaRect(contour).points(box);
        for (const cv::Point2f& p : box) points.emplace_back(p);
    }
    return clockwise(points);
}

// Where the brightness step crosses its middle along one line across the
// edge, from inside outwards; nothing where the line sees no clear step.
std::optional<cv::Point2d> edgeCrossing(const cv::Mat& step, cv::Point2d at, cv::Point2d outward) {
    std::vector<double> values;
    for (double s = -edgeReach; s <= edgeReach; s += edgeStep) values.push_back(sample(step, at + outward * s));
    const size_t ends = static_cast<size_t>(2 / edgeStep);
    double inside = 0, outside = 0;
    for (size_t i = 0; i < ends; ++i) {
        inside += values[i] / ends;
        outside += values[values.size() - 1 - i] / ends;
    }
    if (inside - outside < noScreenStep) return std::nullopt;
    const double middle = (inside + outside) / 2;
    for (size_t i = 0; i + 1 < values.size(); ++i)
        if (values[i] >= middle && values[i + 1] < middle) {
            const double s = -edgeReach + edgeStep * (i + (values[i] - middle) / (values[i] - values[i + 1]));
            return at + outward * s;
        }
    return std::nullopt;
}

// One side as a line (point, direction) through its edge crossings, or the
// rough side itself when too few crossings were found.
std::pair<cv::Point2d, cv::Point2d> refinedSide(const cv::Mat& step, cv::Point2d a, cv::Point2d b, cv::Point2d centre) {
    const cv::Point2d along = b - a;
    const double length = std::hypot(along.x, along.y);
    const cv::Point2d direction = along / length;
    cv::Point2d outward(direction.y, -direction.x);
    if (outward.dot(a - centre) < 0) outward = -outward;
    std::vector<cv::Point2f> crossings;
    // The ends are left out: near a corner the line across meets the other side.
    for (double t = 0.1 * length; t <= 0.9 * length; t += 1.0)
        if (const auto c = edgeCrossing(step, a + direction * t, outward)) crossings.emplace_back(*c);
    if (crossings.size() < 10) return {a, direction};
    cv::Vec4f line;
    cv::fitLine(crossings, line, cv::DIST_HUBER, 0, 0.01, 0.01);
    return {{line[2], line[3]}, {line[0], line[1]}};
}

cv::Point2d intersection(const std::pair<cv::Point2d, cv::Point2d>& l, const std::pair<cv::Point2d, cv::Point2d>& m) {
    const cv::Point2d d = m.first - l.first;
    const double cross = l.second.x * m.second.y - l.second.y * m.second.x;
    const double t = (d.x * m.second.y - d.y * m.second.x) / cross;
    return l.first + l.second * t;
}

Quad refinedCorners(const cv::Mat& step, const Quad& rough) {
    cv::Point2d centre;
    for (const auto& p : rough) centre += p * 0.25;
    std::array<std::pair<cv::Point2d, cv::Point2d>, 4> sides;
    for (size_t i = 0; i < 4; ++i) sides[i] = refinedSide(step, rough[i], rough[(i + 1) % 4], centre);
    Quad corners;
    // Corner i lies between side i - 1 and side i.
    for (size_t i = 0; i < 4; ++i) corners[i] = intersection(sides[(i + 3) % 4], sides[i]);
    return corners;
}

// The corner next to the marker block shows the largest step between the
// marker picture and the black one.
size_t markedCorner(const cv::Mat& markerStep, const Quad& corners) {
    cv::Point2d centre;
    for (const auto& p : corners) centre += p * 0.25;
    size_t best = 0;
    double brightest = -1e9;
    for (size_t i = 0; i < 4; ++i) {
        const double value = sample(markerStep, corners[i] + (centre - corners[i]) * 0.15);
        if (value > brightest) {
            brightest = value;
            best = i;
        }
    }
    return best;
}

bool touchesBorder(const cv::Rect& box, const cv::Size& size) {
    return box.x <= 0 || box.y <= 0 || box.x + box.width >= size.width || box.y + box.height >= size.height;
}

}  // namespace

std::variant<ScreenOutline, ScreenProblem> findScreen(const ScreenViews& views) {
    const cv::Mat white = greyFloat(views.white), black = greyFloat(views.black);
    const cv::Mat step = white - black;
    cv::Mat smooth;
    cv::GaussianBlur(step, smooth, cv::Size(5, 5), 0);
    double strongest = 0;
    cv::minMaxLoc(smooth, nullptr, &strongest);
    if (strongest < noScreenStep) return ScreenProblem::notInPicture;
    if (strongest < dimScreenStep) return ScreenProblem::tooDark;
    cv::Mat lit;
    cv::threshold(smooth, lit, strongest / 2, 255, cv::THRESH_BINARY);
    lit.convertTo(lit, CV_8U);
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(lit, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    const auto largest = std::max_element(contours.begin(), contours.end(), [](const auto& a, const auto& b) {
        return cv::contourArea(a) < cv::contourArea(b);
    });
    if (largest == contours.end()) return ScreenProblem::notInPicture;
    if (touchesBorder(cv::boundingRect(*largest), step.size())) return ScreenProblem::notInPicture;
    if (cv::contourArea(*largest) < smallestShare * static_cast<double>(step.total())) return ScreenProblem::tooSmall;
    const Quad corners = refinedCorners(step, roughCorners(*largest));
    const size_t topLeft = markedCorner(greyFloat(views.marker) - black, corners);
    // Clockwise from the top left on an upright screen: top right, bottom
    // right, bottom left.
    const ScreenOutline outline = {corners[topLeft], corners[(topLeft + 1) % 4], corners[(topLeft + 3) % 4],
                                   corners[(topLeft + 2) % 4]};
    // The mapping tells the corners apart by their place in the picture; a
    // screen seen turned would be mapped the wrong way round.
    const CornerRoles roles = orderCorners(cornersOf(outline));
    const store::Corners found = cornersOf(outline);
    if (roles.topLeft != found[0] || roles.topRight != found[1] || roles.bottomLeft != found[2])
        return ScreenProblem::turned;
    return outline;
}

store::Corners cornersOf(const ScreenOutline& outline) {
    store::Corners corners;
    for (const cv::Point2d& p : outline) corners.emplace_back(cvRound(p.x), cvRound(p.y));
    return corners;
}

std::string problemText(ScreenProblem problem) {
    switch (problem) {
    case ScreenProblem::notInPicture:
        return QCoreApplication::translate("ScreenFinder", "The screen was not found in the camera picture. Point the camera at the "
                                           "whole screen and press 'A' again, or click the four corners.").toStdString();
    case ScreenProblem::tooSmall:
        return QCoreApplication::translate("ScreenFinder", "The screen is too small in the camera picture to find its corners. Bring "
                                           "the camera closer and press 'A' again, or click the four corners.").toStdString();
    case ScreenProblem::tooDark:
        return QCoreApplication::translate("ScreenFinder", "The screen looks too dark in the camera picture to find it. Turn the "
                                           "screen brighter and press 'A' again, or click the four corners.").toStdString();
    case ScreenProblem::turned:
        return QCoreApplication::translate("ScreenFinder", "The camera sees the screen turned on its side or upside down, and Corvana "
                                           "maps it only upright. Turn the camera and press 'A' again.").toStdString();
    }
    return {};
}

}  // namespace calibrate
