// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

#include <opencv2/core/mat.hpp>

#include "store/profile.h"
#include "track/fast_mask.h"
#include "track/range_table.h"
#include "track/tile_skip.h"
#include "track/warp_maps.h"

namespace track {

// What the tuned search works out once per run, and whether the run may use
// it: the first frame decides, by comparing it with the plain OpenCV calls.
struct FastSearch {
    enum class Choice { unprepared, fast, plain };
    Choice choice = Choice::unprepared;
    MaskKernel kernel = bestKernel();
    // Off only to show that skipping changes nothing.
    bool skipTiles = true;
    cv::Mat preparedMat;
    store::MaskParams preparedBounds;
    cv::Size preparedFrameSize;
    size_t preparedFrameStep = 0;
    WarpMaps maps;
    std::shared_ptr<const RangeTable> table;
    TileSkip skip;
    // Square-sized stores for the brightness search, which works on the
    // mask's box only; headers of the box's size are laid over them.
    cv::Mat maskedStore, greyStore, blurredStore;
    // Square-sized store for the pixels of one blob's box, looked at for a core.
    cv::Mat blobStore;

    bool preparedFor(const cv::Mat& frame, const cv::Mat& mat, const store::MaskParams& bounds) const;
    // False for frames the tuned search cannot take; it is then not built.
    bool prepare(const cv::Mat& frame, const cv::Mat& mat, const store::MaskParams& bounds);
    // The frame's mask on the square; the box around its set pixels.
    cv::Rect maskOf(const cv::Mat& frame, cv::Mat& mask);
    // To be called when a mask maskOf filled is written by anything else.
    void forgetMask() { skip.keptMask = nullptr; }
};

// The warped pixels of a box of the square (BGRA, the fourth byte zero), in a
// header over blobStore.
cv::Mat warpedBox(FastSearch& fast, const cv::Mat& frame, cv::Rect box);

// False when no pixel of the box, warped, can be a pixel of a light's white
// core (corePixel): none of the frame pixels it blends reach a core's
// brightness in every channel. Such a box need not be warped to be looked at.
bool mayHoldCore(const FastSearch& fast, const cv::Mat& frame, cv::Rect box);

// Where the blurred grey masked square is brightest, as minMaxLoc over the
// whole square would say, computed only around box: the masked picture is
// black outside it, so the blur is zero more than two pixels away.
cv::Point brightestInBox(FastSearch& fast, const cv::Mat& frame, const cv::Mat& mask, cv::Rect box);

}  // namespace track
