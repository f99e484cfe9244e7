// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <opencv2/core/mat.hpp>

#include "track/range_table.h"

namespace track {

enum class Edge { left, right, top, bottom };

// How far the zones reach beyond each edge of the working square: a quarter
// of its side.
constexpr int zoneReach = 250;

// The working square's coordinates of camera pixel (x, y) under mat; none
// for a pixel the mapping sends to infinity or behind the camera.
std::optional<cv::Point2d> squareOf(const cv::Mat& mat, double x, double y);

// The edge a working-square point lies beyond, when it lies in the ring of
// zoneReach around the square; a corner of the ring goes to the edge the
// point is farther beyond.
std::optional<Edge> zoneOf(cv::Point2d square);

// Where in the camera picture the zones of some edges lie, worked out once
// per run: the light is looked for there, in the camera's own pixels, only
// while it is not on the screen. Straightening a bigger square instead would
// cost more than the whole search on the screen, in every frame without a
// light, which is most of them.
struct EdgeZones {
    // A run of pixels of one camera row that all lie beyond one edge, with
    // the working-square area one of its pixels stands for.
    struct Span {
        int row = 0, begin = 0, end = 0;
        Edge edge = Edge::left;
        float squareArea = 0;
    };
    cv::Size frameSize;
    std::vector<Span> spans;
    std::shared_ptr<const RangeTable> table;

    bool builtFor(const cv::Mat& frame) const { return table && frame.size() == frameSize; }
};

// The zones of the edges marked in `searched` (indexed by Edge) for frames of
// frameSize under mat, clipped to the picture; table decides the light's colour.
EdgeZones buildEdgeZones(const cv::Mat& mat, cv::Size frameSize, const std::array<bool, 4>& searched,
                         std::shared_ptr<const RangeTable> table);

// The edge beyond which the light shows in this 8-bit BGR frame: the zone
// holding most of the light's colour, when that covers more of the working
// square than the smallest light the screen's search takes.
std::optional<Edge> edgeOfLight(const EdgeZones& zones, const cv::Mat& frame);

}  // namespace track
