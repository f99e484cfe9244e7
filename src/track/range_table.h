// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "store/profile.h"

namespace track {

// For every 24-bit BGR colour, one bit: whether its HSV conversion lies within
// the bounds (a hue range may run through 0). Looking a colour up replaces
// cvtColor + inRange per pixel.
struct RangeTable {
    store::MaskParams bounds;
    std::vector<uint32_t> words;  // bit (b | g << 8 | r << 16)

    bool passes(uint32_t bgr) const { return (words[bgr >> 5] >> (bgr & 31)) & 1; }
};

// Built by running OpenCV's own conversion over every colour, so it agrees
// with it by construction. The last table is kept: runs with unchanged
// bounds reuse it.
std::shared_ptr<const RangeTable> rangeTableFor(const store::MaskParams& bounds);

}  // namespace track
