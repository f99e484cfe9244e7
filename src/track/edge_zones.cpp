// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track/edge_zones.h"

#include <cmath>

#include "calibrate/warp.h"

namespace track {
namespace {

// A light must cover more of the square than this, as on the screen, where
// smaller blobs are taken for noise.
constexpr double lightArea = 10;

constexpr int rowStep = 2;

}  // namespace

std::optional<cv::Point2d> squareOf(const cv::Mat& mat, double x, double y) {
    const cv::Matx33d h = mat;
    const double w = h(2, 0) * x + h(2, 1) * y + h(2, 2);
    if (!(w > 1e-12)) return std::nullopt;
    return cv::Point2d((h(0, 0) * x + h(0, 1) * y + h(0, 2)) / w, (h(1, 0) * x + h(1, 1) * y + h(1, 2)) / w);
}

std::optional<Edge> zoneOf(cv::Point2d square) {
    const double side = calibrate::squareSide;
    const double beyond[] = {-square.x, square.x - side, -square.y, square.y - side};
    int farthest = 0;
    for (int e = 1; e < 4; ++e)
        if (beyond[e] > beyond[farthest]) farthest = e;
    if (beyond[farthest] <= 0 || beyond[farthest] > zoneReach) return std::nullopt;
    for (const double b : beyond)
        if (b > zoneReach) return std::nullopt;
    return static_cast<Edge>(farthest);
}

EdgeZones buildEdgeZones(const cv::Mat& mat, cv::Size frameSize, const std::array<bool, 4>& searched,
                         std::shared_ptr<const RangeTable> table) {
    EdgeZones zones;
    zones.frameSize = frameSize;
    zones.table = std::move(table);
    const cv::Matx33d h = mat;
    // The area a camera pixel covers on the square is |det H| / w^3. Every
    // other row is enough to see a light, which is several rows high, and
    // halves the cost of frames without one; each pixel looked at stands for
    // two.
    const double det = std::abs(cv::determinant(h)) * rowStep;
    for (int y = 0; y < frameSize.height; y += rowStep) {
        std::optional<Edge> open;
        for (int x = 0; x <= frameSize.width; ++x) {
            std::optional<Edge> edge;
            if (x < frameSize.width)
                if (const std::optional<cv::Point2d> square = squareOf(mat, x, y)) {
                    edge = zoneOf(*square);
                    if (edge && !searched[static_cast<size_t>(*edge)]) edge.reset();
                }
            if (edge == open) continue;
            if (open) zones.spans.back().end = x;
            if (edge) {
                const double w = h(2, 0) * x + h(2, 1) * y + h(2, 2);
                zones.spans.push_back({y, x, x, *edge, static_cast<float>(det / (w * w * w))});
            }
            open = edge;
        }
    }
    return zones;
}

std::optional<Edge> edgeOfLight(const EdgeZones& zones, const cv::Mat& frame) {
    std::array<double, 4> area{};
    for (const EdgeZones::Span& span : zones.spans) {
        const uint8_t* pixel = frame.ptr<uint8_t>(span.row) + 3 * span.begin;
        int passing = 0;
        for (int x = span.begin; x < span.end; ++x, pixel += 3)
            passing += zones.table->passes(pixel[0] | pixel[1] << 8 | pixel[2] << 16);
        area[static_cast<size_t>(span.edge)] += passing * span.squareArea;
    }
    int most = 0;
    for (int e = 1; e < 4; ++e)
        if (area[e] > area[most]) most = e;
    if (area[most] <= lightArea) return std::nullopt;
    return static_cast<Edge>(most);
}

}  // namespace track
