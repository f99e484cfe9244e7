// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include <opencv2/core/mat.hpp>

#include "store/profile.h"
#include "track/fast_search.h"
#include "track/pointer.h"

namespace track {

// Every picture the search makes of one frame, kept for the whole run: made
// afresh per frame, their memory would come back as page faults and slow
// each frame several times over.
struct LightFinder {
    cv::Mat warped, hsv, mask, maskPart, masked, grey, blurred;
    std::vector<std::vector<cv::Point>> contours;
    std::vector<cv::Point> contourpts;
    FastSearch fast;
};

// The light in a frame: straightened onto the working square with mat, then
// searched within the HSV bounds. None when no blob of the light's colour is
// large enough. The first frame of a run (and of any new matrix, bounds or
// frame size) is searched both ways; the tuned search is used from then on
// only if its mask and light agree with the plain OpenCV calls.
Light findLight(LightFinder& finder, const cv::Mat& frame, const cv::Mat& mat,
                const store::MaskParams& maskparams);

// The same search on a picture already on the working square.
Light lightInSquare(LightFinder& finder, const cv::Mat& square, const store::MaskParams& maskparams);

}  // namespace track
