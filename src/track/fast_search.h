// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

#include <opencv2/core/mat.hpp>

#include "store/profile.h"
#include "track/fast_mask.h"
#include "track/range_table.h"
#include "track/warp_maps.h"

namespace track {

// What the tuned search works out once per run, and whether the run may use
// it: the first frame decides, by comparing it with the plain OpenCV calls.
struct FastSearch {
    enum class Choice { unprepared, fast, plain };
    Choice choice = Choice::unprepared;
    MaskKernel kernel = bestKernel();
    cv::Mat preparedMat;
    store::MaskParams preparedBounds;
    cv::Size preparedFrameSize;
    size_t preparedFrameStep = 0;
    WarpMaps maps;
    std::shared_ptr<const RangeTable> table;
    // Square-sized stores for the brightness search, which works on the
    // mask's box only; headers of the box's size are laid over them.
    cv::Mat maskedStore, greyStore, blurredStore;

    bool preparedFor(const cv::Mat& frame, const cv::Mat& mat, const store::MaskParams& bounds) const;
    // False for frames the tuned search cannot take; it is then not built.
    bool prepare(const cv::Mat& frame, const cv::Mat& mat, const store::MaskParams& bounds);
};

// Where the blurred grey masked square is brightest, as minMaxLoc over the
// whole square would say, computed only around box: the masked picture is
// black outside it, so the blur is zero more than two pixels away.
cv::Point brightestInBox(FastSearch& fast, const cv::Mat& frame, const cv::Mat& mask, cv::Rect box);

}  // namespace track
