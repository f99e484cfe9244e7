// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track/screen_colours.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include <emmintrin.h>
#include <opencv2/imgproc.hpp>

namespace track {
namespace {

constexpr auto screenCount = static_cast<uint8_t>(ScreenColours::screenCount);
static_assert(ScreenColours::screenCount <= 255, "the count is kept in a byte");

// One stretch of a row, sixteen pixels at a time: lit where in range and not
// yet the screen's; the count goes up by `step` where in range and down by
// one elsewhere.
void passStretch(const uint8_t* colour, uint8_t* stayed, uint8_t* lit, int n, uint8_t step) {
    const __m128i most = _mm_set1_epi8(static_cast<char>(screenCount));
    const __m128i belowMost = _mm_set1_epi8(static_cast<char>(screenCount - 1));
    const __m128i steps = _mm_set1_epi8(static_cast<char>(step)), one = _mm_set1_epi8(1);
    int x = 0;
    for (; x + 16 <= n; x += 16) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colour + x));
        const __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i*>(stayed + x));
        const __m128i fresh = _mm_cmpeq_epi8(_mm_min_epu8(k, belowMost), k);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lit + x), _mm_and_si128(c, fresh));
        const __m128i up = _mm_min_epu8(_mm_adds_epu8(k, steps), most), down = _mm_subs_epu8(k, one);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(stayed + x),
                         _mm_or_si128(_mm_and_si128(c, up), _mm_andnot_si128(c, down)));
    }
    for (; x < n; ++x) {
        lit[x] = stayed[x] < screenCount ? colour[x] : 0;
        stayed[x] = colour[x] ? static_cast<uint8_t>(std::min(stayed[x] + step, +screenCount))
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
    screenStore.create(stayed.size(), CV_8UC1);
    nearStore.create(stayed.size(), CV_8UC1);
    cv::Mat screen(grown.size(), CV_8UC1, screenStore.data), near(grown.size(), CV_8UC1, nearStore.data);
    // Pixels that became the screen's in this very frame are the blob's
    // own: only those that were so before count.
    cv::compare(stayed(grown), screenCount, screen, cv::CMP_GE);
    screen.setTo(0, lit(grown));
    if (cv::countNonZero(screen) == 0) return false;
    cv::dilate(screen, near, cv::getStructuringElement(cv::MORPH_RECT, {2 * fringeReach + 1, 2 * fringeReach + 1}));
    int all = 0, nearScreen = 0;
    for (int y = blob.y; y < blob.br().y; ++y) {
        const uint8_t* l = lit.ptr<uint8_t>(y);
        const uint8_t* n = near.ptr<uint8_t>(y - grown.y) - grown.x;
        for (int x = blob.x; x < blob.br().x; ++x)
            if (l[x]) ++all, nearScreen += n[x] != 0;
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
