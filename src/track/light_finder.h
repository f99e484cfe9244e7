// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include <opencv2/core/mat.hpp>

#include "store/profile.h"
#include "track/fast_search.h"
#include "track/pointer.h"
#include "track/screen_colours.h"

namespace track {

// Every picture the search makes of one frame, kept for the whole run: made
// afresh per frame, their memory would come back as page faults and slow
// each frame several times over.
struct LightFinder {
    // The light as a camera sees it: its white core found, the screen's own
    // colours left out. Off, the search is the plain colour search alone.
    bool core = true;
    cv::Mat warped, hsv, mask, maskPart, masked, grey, blurred;
    // With core: the mask less the screen's colours, and the box of each
    // blob that counts, in the order of contourpts.
    cv::Mat lit;
    std::vector<cv::Rect> blobs;
    ScreenColours screen;
    std::vector<std::vector<cv::Point>> contours;
    std::vector<cv::Point> contourpts;
    FastSearch fast;
};

// The light in a frame: straightened onto the working square with mat, then
// searched within the HSV bounds. None when no blob of the light's colour is
// large enough. With core, a blob holding a white core is the light, at the
// centre of its core (the largest core wins); blobs without one are judged
// by the colour search's rules, and only when no blob has a core. Colours
// that stay put are the screen's (ScreenColours) and take no part. The first frame of a run (and of any new matrix, bounds or
// frame size) is searched both ways; the tuned search is used from then on
// only if its mask and light agree with the plain OpenCV calls.
Light findLight(LightFinder& finder, const cv::Mat& frame, const cv::Mat& mat,
                const store::MaskParams& maskparams);

// The same search on a picture already on the working square.
Light lightInSquare(LightFinder& finder, const cv::Mat& square, const store::MaskParams& maskparams);

}  // namespace track
