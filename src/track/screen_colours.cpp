// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track/screen_colours.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include <emmintrin.h>

namespace track {
namespace {

constexpr auto screenCount = static_cast<uint8_t>(ScreenColours::screenCount);
static_assert(ScreenColours::screenCount <= 255, "the count is kept in a byte");

__m128i load16(const uint8_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }

// One stretch of a row, sixteen pixels at a time: lit where in range and not
// yet the screen's; the count goes up by `step` where in range, to 255 at
// most, and down by one elsewhere.
void passStretch(const uint8_t* colour, uint8_t* stayed, uint8_t* lit, int n, uint8_t step) {
    const __m128i belowScreen = _mm_set1_epi8(static_cast<char>(screenCount - 1));
    const __m128i steps = _mm_set1_epi8(static_cast<char>(step)), one = _mm_set1_epi8(1);
    int x = 0;
    for (; x + 16 <= n; x += 16) {
        const __m128i c = load16(colour + x);
        const __m128i k = load16(stayed + x);
        const __m128i fresh = _mm_cmpeq_epi8(_mm_min_epu8(k, belowScreen), k);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lit + x), _mm_and_si128(c, fresh));
        const __m128i up = _mm_adds_epu8(k, steps), down = _mm_subs_epu8(k, one);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(stayed + x),
                         _mm_or_si128(_mm_and_si128(c, up), _mm_andnot_si128(c, down)));
    }
    for (; x < n; ++x) {
        lit[x] = stayed[x] < screenCount ? colour[x] : 0;
        stayed[x] = colour[x] ? static_cast<uint8_t>(std::min(stayed[x] + step, 255))
                              : static_cast<uint8_t>(stayed[x] ? stayed[x] - 1 : 0);
    }
}

// The first and last non-zero byte of [x0, x1), eight bytes at a time.
bool nonZeroSpan(const uint8_t* row, int x0, int x1, int& first, int& last) {
    const auto zeroFrom = [&](int x) {
        uint64_t word;
        for (; x + 8 <= x1; x += 8) {
            std::memcpy(&word, row + x, 8);
            if (word) break;
        }
        for (; x < x1 && !row[x]; ++x) {}
        return x;
    };
    first = zeroFrom(x0);
    if (first == x1) return false;
    last = x1 - 1;
    while (!row[last]) --last;
    return true;
}

// The screen's pixels of a row, 0xFF each, where stayed has reached the
// screen's count and lit is clear; whether there is any.
bool screenPixels(const uint8_t* stayed, const uint8_t* lit, int n, uint8_t* screen) {
    const __m128i screenMost = _mm_set1_epi8(static_cast<char>(screenCount)), zero = _mm_setzero_si128();
    __m128i seen = zero;
    int x = 0;
    for (; x + 16 <= n; x += 16) {
        const __m128i k = load16(stayed + x), l = load16(lit + x);
        const __m128i screens = _mm_cmpeq_epi8(_mm_max_epu8(k, screenMost), k);
        const __m128i s = _mm_and_si128(screens, _mm_cmpeq_epi8(l, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(screen + x), s);
        seen = _mm_or_si128(seen, s);
    }
    uint8_t rest = 0;
    for (; x < n; ++x) rest |= screen[x] = stayed[x] >= screenCount && !lit[x] ? 0xFF : 0;
    return rest || _mm_movemask_epi8(seen);
}

struct Box {
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;

    void take(const uint8_t* row, int x0, int x1, int y) {
        const auto* first = static_cast<const uint8_t*>(std::memchr(row + x0, 255, x1 - x0));
        if (!first) return;
        const auto* last = static_cast<const uint8_t*>(memrchr(row + x0, 255, x1 - x0));
        add(static_cast<int>(first - row), static_cast<int>(last - row), y);
    }
    void takeNonZero(const uint8_t* row, int x0, int x1, int y) {
        int first = 0, last = 0;
        if (nonZeroSpan(row, x0, x1, first, last)) add(first, last, y);
    }
    void add(int first, int last, int y) {
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    cv::Rect rect() const { return right < 0 ? cv::Rect() : cv::Rect(left, top, right - left + 1, bottom - top + 1); }
};

}  // namespace

void ScreenColours::forget() {
    stayed.release();
    counted = heldLight = cv::Rect();
    frames = 0;
    lastLight.reset();
    travelled = false;
}

cv::Rect ScreenColours::pass(const cv::Mat& colour, cv::Rect region, cv::Mat& lit) {
    CV_Assert(colour.type() == CV_8UC1);
    if (stayed.size() != colour.size()) {
        stayed = cv::Mat::zeros(colour.size(), CV_8UC1);
        counted = cv::Rect();
    }
    lit.create(colour.size(), CV_8UC1);
    region &= cv::Rect({0, 0}, colour.size());
    // The light followed is learnt in one frame of heldLightPace only.
    const bool slow = frames++ % heldLightPace != 0;
    const int heldLeft = std::clamp(heldLight.x, region.x, region.br().x);
    const int heldRight = std::clamp(heldLight.br().x, heldLeft, region.br().x);
    Box litBox, countedBox;
    for (int y = region.y; y < region.br().y; ++y) {
        const uint8_t* c = colour.ptr<uint8_t>(y);
        uint8_t* k = stayed.ptr<uint8_t>(y);
        uint8_t* l = lit.ptr<uint8_t>(y);
        if (slow && y >= heldLight.y && y < heldLight.br().y) {
            passStretch(c + region.x, k + region.x, l + region.x, heldLeft - region.x, stepIn);
            passStretch(c + heldLeft, k + heldLeft, l + heldLeft, heldRight - heldLeft, 0);
            passStretch(c + heldRight, k + heldRight, l + heldRight, region.br().x - heldRight, stepIn);
        } else {
            passStretch(c + region.x, k + region.x, l + region.x, region.width, stepIn);
        }
        countedBox.takeNonZero(k, region.x, region.br().x, y);
        litBox.take(l, region.x, region.br().x, y);
    }
    counted = countedBox.rect();
    return litBox.rect();
}

bool ScreenColours::fringe(const cv::Mat& lit, cv::Rect blob) {
    const cv::Rect grown = cv::Rect(blob.x - fringeReach, blob.y - fringeReach, blob.width + 2 * fringeReach,
                                    blob.height + 2 * fringeReach) &
                           cv::Rect({0, 0}, stayed.size());
    // Whether each blob pixel has a screen pixel within fringeReach, as a
    // square of that reach spread over the screen's pixels: first along each
    // row of the grown box, then down the columns, sixteen pixels at a time.
    // Pixels that became the screen's in this very frame are the blob's own:
    // only those that were so before count.
    constexpr int window = 2 * fringeReach + 1;
    const int w = grown.width, h = grown.height, left = blob.x - grown.x, top = blob.y - grown.y;
    const int stride = (blob.width + 15) / 16 * 16;
    // A row of screen pixels with fringeReach clear bytes before it, and room
    // after it for the last sixteen-byte reads.
    screenRow.assign(static_cast<size_t>(w) + 2 * fringeReach + stride, 0);
    nearInRow.assign(static_cast<size_t>(h) * stride, 0);
    bool any = false;
    for (int y = 0; y < h; ++y) {
        const uint8_t* k = stayed.ptr<uint8_t>(grown.y + y) + grown.x;
        const uint8_t* l = lit.ptr<uint8_t>(grown.y + y) + grown.x;
        uint8_t* screen = screenRow.data() + fringeReach;
        if (!screenPixels(k, l, w, screen)) continue;
        any = true;
        // Pixel i of the blob's columns sees screen bytes left + i - fringeReach
        // to left + i + fringeReach, which start at byte left + i of screenRow.
        for (int i = 0; i < blob.width; i += 16) {
            __m128i near = _mm_setzero_si128();
            for (int d = 0; d < window; ++d) near = _mm_or_si128(near, load16(screenRow.data() + left + i + d));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(nearInRow.data() + static_cast<size_t>(y) * stride + i), near);
        }
    }
    if (!any) return false;
    const __m128i zero = _mm_setzero_si128();
    int all = 0, nearScreen = 0;
    for (int y = top; y < top + blob.height; ++y) {
        const uint8_t* l = lit.ptr<uint8_t>(grown.y + y) + blob.x;
        const int first = std::max(y - fringeReach, 0), last = std::min(y + fringeReach, h - 1);
        for (int i = 0; i < blob.width; i += 16) {
            __m128i near = _mm_setzero_si128();
            for (int r = first; r <= last; ++r)
                near = _mm_or_si128(near, load16(nearInRow.data() + static_cast<size_t>(r) * stride + i));
            // A copy, so as not to read past the blob's last pixel.
            const int n = std::min(16, blob.width - i);
            uint8_t pixels[16] = {};
            std::memcpy(pixels, l + i, n);
            const unsigned set = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(load16(pixels), zero))) &
                                 ((1u << n) - 1);
            all += __builtin_popcount(set);
            nearScreen += __builtin_popcount(set & static_cast<unsigned>(_mm_movemask_epi8(near)));
        }
    }
    return 4 * nearScreen >= 3 * all;
}

void ScreenColours::noteLight(const Light& light, cv::Rect blob) {
    if (!light || blob.empty()) {
        lastLight.reset();
        travelled = false;
        heldLight = cv::Rect();
        return;
    }
    // The same light as last frame when their blobs meet.
    if (lastLight && (blob & *lastLight).area() > 0) {
        const cv::Point moved = *light - streakStart;
        travelled = travelled || std::hypot(moved.x, moved.y) >= travel;
    } else {
        streakStart = *light;
        travelled = false;
    }
    lastLight = blob;
    heldLight = travelled ? blob : cv::Rect();
}

}  // namespace track
