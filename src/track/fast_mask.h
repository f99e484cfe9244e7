// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <opencv2/core/mat.hpp>

#include "track/range_table.h"
#include "track/tile_skip.h"
#include "track/warp_maps.h"

namespace track {

// How the bulk of the square is worked: one pixel at a time, right on any
// x86-64; eight at a time with AVX2 gathers; or eight at a time with AVX-512
// byte permutations (VBMI) over short stretches of the frame, gathering the
// rest. All give the same mask.
enum class MaskKernel { plain, avx2, vbmi };

bool avx2Available();
bool vbmiAvailable();
MaskKernel bestKernel();

// The mask of the frame warped onto the square and passed through the bounds
// (255 where the colour passes), written in one pass without making the
// warped picture. Returns the box around the set pixels, empty when none.
// With skip, tiles this frame provably leaves without a colour of the range
// are cleared without being worked; skip must be built for maps and table.
// Its pre-pass reads the frame with AVX2 too unless the kernel is plain.
// A mask skip wrote last (skip->keptMask) is taken to be as it left it:
// whoever writes into it otherwise must set skip->keptMask to null.
cv::Rect fastMask(const cv::Mat& frame, const WarpMaps& maps, const RangeTable& table, cv::Mat& mask,
                  MaskKernel kernel, TileSkip* skip = nullptr);

// The warped colours of pixels [x0, x1) of row y of the square, blended as
// the mask blends them, as words of blue, green and red (a BGRA picture with
// a zero fourth byte); with any kernel but plain, eight at a time.
void warpedColours(const cv::Mat& frame, const WarpMaps& maps, int y, int x0, int x1, uint32_t* out,
                   MaskKernel kernel);

}  // namespace track
