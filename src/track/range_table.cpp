// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track/range_table.h"

#include <mutex>

#include <emmintrin.h>
#include <opencv2/imgproc.hpp>

#include "calibrate/colour_range.h"

namespace track {
namespace {

// Sixteen values of red at a time: a 4096 x 256 picture whose row is
// (red, green) and column blue, small enough to stay in cache.
constexpr int redsPerChunk = 16;

std::shared_ptr<const RangeTable> buildTable(const store::MaskParams& bounds) {
    auto table = std::make_shared<RangeTable>();
    table->bounds = bounds;
    table->words.resize((1u << 24) / 32);
    cv::Mat colours(redsPerChunk * 256, 256, CV_8UC3), hsv, inside, part;
    for (int red0 = 0; red0 < 256; red0 += redsPerChunk) {
        for (int row = 0; row < colours.rows; ++row) {
            uint8_t* pixel = colours.ptr<uint8_t>(row);
            for (int blue = 0; blue < 256; ++blue, pixel += 3) {
                pixel[0] = static_cast<uint8_t>(blue);
                pixel[1] = static_cast<uint8_t>(row & 255);
                pixel[2] = static_cast<uint8_t>(red0 + (row >> 8));
            }
        }
        cv::cvtColor(colours, hsv, cv::COLOR_BGR2HSV);
        calibrate::colourMask(hsv, bounds, inside, part);
        // Row `row` holds the colours from (red0 << 16 | row << 8) on, 256 bits.
        uint32_t* word = table->words.data() + (static_cast<size_t>(red0) << 11);
        for (int row = 0; row < inside.rows; ++row) {
            const uint8_t* passes = inside.ptr<uint8_t>(row);
            for (int blue = 0; blue < 256; blue += 32) {
                const auto low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(passes + blue));
                const auto high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(passes + blue + 16));
                *word++ = static_cast<uint32_t>(_mm_movemask_epi8(low)) |
                          static_cast<uint32_t>(_mm_movemask_epi8(high)) << 16;
            }
        }
    }
    return table;
}

}  // namespace

std::shared_ptr<const RangeTable> rangeTableFor(const store::MaskParams& bounds) {
    static std::mutex guard;
    static std::shared_ptr<const RangeTable> last;
    std::lock_guard<std::mutex> lock(guard);
    if (!last || !(last->bounds == bounds))
        last = buildTable(bounds);
    return last;
}

}  // namespace track
