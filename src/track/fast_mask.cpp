// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track/fast_mask.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

#include <immintrin.h>

namespace track {
namespace {

struct Row {
    const uint8_t* frame;
    size_t step;
    const int32_t* offset;
    const uint16_t* fraction;
    const uint32_t* words;
    uint8_t* mask;
};

void innerPlain(const Row& row, int begin, int end) {
    for (int x = begin; x < end; ++x) {
        const uint8_t* tl = row.frame + row.offset[x];
        const uint8_t* bl = tl + row.step;
        uint32_t colour = 0;
        for (int c = 0; c < 3; ++c)
            colour |= static_cast<uint32_t>(blend(tl[c], tl[c + 3], bl[c], bl[c + 3], row.fraction[x])) << (8 * c);
        row.mask[x] = (row.words[colour >> 5] >> (colour & 31)) & 1 ? 255 : 0;
    }
}

#define CORVANA_AVX2 __attribute__((target("avx2"), always_inline)) inline

// Top and bottom values of one pixel's channels, paired, blended as
// blend() does: the sum rounded and divided by 1024.
CORVANA_AVX2 __m256i blendRows(__m256i topBottomPairs, __m256i weights) {
    const __m256i sum = _mm256_madd_epi16(topBottomPairs, weights);
    return _mm256_srli_epi32(_mm256_add_epi32(sum, _mm256_set1_epi32(512)), 10);
}

// Eight pixels blended at once. Pixel bytes of the left and right neighbours
// are interleaved so that one unsigned-by-signed multiply-add blends all
// three channels of a row; a second multiply-add blends the two rows. The
// unpacking leaves the pixels as 0 1 | 4 5 and 2 3 | 6 7, and the packing at
// the end puts them back in order.
CORVANA_AVX2 __m256i blendEight(__m256i tl, __m256i tr, __m256i bl, __m256i br, __m256i fraction) {
    const __m256i fx = _mm256_and_si256(fraction, _mm256_set1_epi32(31));
    const __m256i fy = _mm256_srli_epi32(fraction, 5);
    const __m256i thirtyTwo = _mm256_set1_epi32(32);
    const __m256i wx = _mm256_or_si256(_mm256_sub_epi32(thirtyTwo, fx), _mm256_slli_epi32(fx, 8));
    const __m256i wy = _mm256_or_si256(_mm256_sub_epi32(thirtyTwo, fy), _mm256_slli_epi32(fy, 16));
    const __m256i firstPair = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5,  //
                                               0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5);
    const __m256i secondPair = _mm256_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13,  //
                                                8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13);
    const __m256i wxFirst = _mm256_shuffle_epi8(wx, firstPair), wxSecond = _mm256_shuffle_epi8(wx, secondPair);
    const __m256i topFirst = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(tl, tr), wxFirst);
    const __m256i bottomFirst = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(bl, br), wxFirst);
    const __m256i topSecond = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(tl, tr), wxSecond);
    const __m256i bottomSecond = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(bl, br), wxSecond);
    const __m256i p04 = blendRows(_mm256_unpacklo_epi16(topFirst, bottomFirst), _mm256_shuffle_epi32(wy, 0x00));
    const __m256i p15 = blendRows(_mm256_unpackhi_epi16(topFirst, bottomFirst), _mm256_shuffle_epi32(wy, 0x55));
    const __m256i p26 = blendRows(_mm256_unpacklo_epi16(topSecond, bottomSecond), _mm256_shuffle_epi32(wy, 0xAA));
    const __m256i p37 = blendRows(_mm256_unpackhi_epi16(topSecond, bottomSecond), _mm256_shuffle_epi32(wy, 0xFF));
    const __m256i bytes = _mm256_packus_epi16(_mm256_packus_epi32(p04, p15), _mm256_packus_epi32(p26, p37));
    return _mm256_and_si256(bytes, _mm256_set1_epi32(0xFFFFFF));
}

// The mask bytes of eight blended colours.
CORVANA_AVX2 void lookUpEight(const Row& row, int x, __m256i colour) {
    const __m256i five = _mm256_set1_epi32(31);
    const __m256i word =
        _mm256_i32gather_epi32(reinterpret_cast<const int*>(row.words), _mm256_srli_epi32(colour, 5), 4);
    const __m256i bit =
        _mm256_and_si256(_mm256_srlv_epi32(word, _mm256_and_si256(colour, five)), _mm256_set1_epi32(1));
    const __m256i passes = _mm256_cmpeq_epi32(bit, _mm256_set1_epi32(1));
    const __m256i bytes =
        _mm256_packs_epi16(_mm256_packs_epi32(passes, _mm256_setzero_si256()), _mm256_setzero_si256());
    const uint32_t first = static_cast<uint32_t>(_mm256_cvtsi256_si32(bytes));
    const uint32_t second = static_cast<uint32_t>(_mm256_extract_epi32(bytes, 4));
    std::memcpy(row.mask + x, &first, 4);
    std::memcpy(row.mask + x + 4, &second, 4);
}

CORVANA_AVX2 __m256i fractionsAt(const Row& row, int x) {
    return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row.fraction + x)));
}

CORVANA_AVX2 __m256i gatherAndBlend(const Row& row, int x, __m256i at) {
    const auto* top = reinterpret_cast<const int*>(row.frame);
    const auto* bottom = reinterpret_cast<const int*>(row.frame + row.step);
    const auto* topRight = reinterpret_cast<const int*>(row.frame + 3);
    const auto* bottomRight = reinterpret_cast<const int*>(row.frame + row.step + 3);
    return blendEight(_mm256_i32gather_epi32(top, at, 1), _mm256_i32gather_epi32(topRight, at, 1),
                      _mm256_i32gather_epi32(bottom, at, 1), _mm256_i32gather_epi32(bottomRight, at, 1),
                      fractionsAt(row, x));
}

// Upper register halves left dirty make the SSE code that runs next in this
// thread (OpenCV's, or the C library's) pay a transition on every
// instruction, up to three times slower: clear them before leaving.
CORVANA_AVX2 void leaveAvx() { _mm256_zeroupper(); }

__attribute__((target("avx2"))) void innerAvx2(const Row& row, int begin, int end) {
    int x = begin;
    for (; x + 8 <= end; x += 8) {
        const __m256i at = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row.offset + x));
        lookUpEight(row, x, gatherAndBlend(row, x, at));
    }
    leaveAvx();
    innerPlain(row, x, end);
}

// The blended colours of [begin, end) as words of blue, green and red, eight
// at a time; where it stopped, fewer than eight short of end.
__attribute__((target("avx2"))) int coloursAvx2(const Row& row, int begin, int end, uint32_t* out) {
    int x = begin;
    for (; x + 8 <= end; x += 8) {
        const __m256i at = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row.offset + x));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + (x - begin)), gatherAndBlend(row, x, at));
    }
    leaveAvx();
    return x;
}

#define CORVANA_VBMI __attribute__((target("avx2,avx512f,avx512bw,avx512vl,avx512vbmi")))

// The zero-masking form with every byte kept: the plain form trips a false
// uninitialised-value warning in GCC 12's header.
CORVANA_VBMI __attribute__((always_inline)) inline __m256i pick(__m256i bytes, __m256i from) {
    return _mm256_maskz_permutexvar_epi8(~__mmask32(0), from, bytes);
}

// Eight neighbouring pixels of the square mostly read from a stretch of the
// frame under 32 bytes long: two plain loads and a byte permutation then
// replace the four gathers. Other stretches, and those so near the frame's
// end that a 32-byte load would leave it, are gathered.
CORVANA_VBMI void innerVbmi(const Row& row, int begin, int end, size_t frameBytes) {
    const __m256i widest = _mm256_set1_epi32(32 - 6);
    const __m256i spread = _mm256_setr_epi8(0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12,  //
                                            0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12);
    const __m256i channelBytes = _mm256_set1_epi32(0x03020100), nextPixel = _mm256_set1_epi32(0x03030303);
    int x = begin;
    for (; x + 8 <= end; x += 8) {
        const __m256i at = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row.offset + x));
        const int first = _mm256_cvtsi256_si32(at);
        const __m256i from = _mm256_sub_epi32(at, _mm256_set1_epi32(first));
        const bool near = _mm256_cmple_epu32_mask(from, widest) == 0xFF;
        if (!near || first + row.step + 32 > frameBytes) {
            lookUpEight(row, x, gatherAndBlend(row, x, at));
            continue;
        }
        const __m256i top = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row.frame + first));
        const __m256i bottom = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row.frame + first + row.step));
        const __m256i left = _mm256_add_epi32(_mm256_shuffle_epi8(from, spread), channelBytes);
        const __m256i right = _mm256_add_epi32(left, nextPixel);
        lookUpEight(row, x,
                    blendEight(pick(top, left), pick(top, right), pick(bottom, left), pick(bottom, right),
                               fractionsAt(row, x)));
    }
    leaveAvx();
    innerPlain(row, x, end);
}

// Pixels whose 2 x 2 reaches past the frame: the black border is blended in.
void edgePixels(const cv::Mat& frame, const WarpMaps& maps, const RangeTable& table, int y, int begin, int end,
                uint8_t* mask) {
    for (int x = begin; x < end; ++x) mask[x] = table.passes(warpedColour(frame, maps, x, y)) ? 255 : 0;
}

}  // namespace

bool avx2Available() { return __builtin_cpu_supports("avx2"); }

bool vbmiAvailable() {
    return avx2Available() && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi");
}

MaskKernel bestKernel() {
    if (vbmiAvailable()) return MaskKernel::vbmi;
    return avx2Available() ? MaskKernel::avx2 : MaskKernel::plain;
}

void warpedColours(const cv::Mat& frame, const WarpMaps& maps, int y, int x0, int x1, uint32_t* out,
                   MaskKernel kernel) {
    const int begin = std::clamp(maps.innerBegin[y], x0, x1), end = std::clamp(maps.innerEnd[y], begin, x1);
    int x = x0;
    if (kernel != MaskKernel::plain) {
        for (; x < begin; ++x) out[x - x0] = warpedColour(frame, maps, x, y);
        const Row row{frame.data, frame.step, maps.offsets.ptr<int32_t>(y), maps.fractions.ptr<uint16_t>(y), nullptr,
                      nullptr};
        x = coloursAvx2(row, begin, end, out + (begin - x0));
    }
    for (; x < x1; ++x) out[x - x0] = warpedColour(frame, maps, x, y);
}

namespace {

struct Box {
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;

    void take(const uint8_t* maskRow, int x0, int x1, int y) {
        const auto* first = static_cast<const uint8_t*>(std::memchr(maskRow + x0, 255, x1 - x0));
        if (!first) return;
        const auto* last = static_cast<const uint8_t*>(memrchr(maskRow + x0, 255, x1 - x0));
        left = std::min(left, static_cast<int>(first - maskRow));
        right = std::max(right, static_cast<int>(last - maskRow));
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    cv::Rect rect() const { return right < 0 ? cv::Rect() : cv::Rect(left, top, right - left + 1, bottom - top + 1); }
};

// The mask of pixels [x0, x1) of one row: the kernel where the 2 x 2 blocks
// lie inside the frame, the careful path elsewhere.
void maskSpan(const cv::Mat& frame, const WarpMaps& maps, const RangeTable& table, const Row& row, int y, int x0,
              int x1, MaskKernel kernel, size_t frameBytes) {
    const int begin = std::clamp(maps.innerBegin[y], x0, x1), end = std::clamp(maps.innerEnd[y], begin, x1);
    edgePixels(frame, maps, table, y, x0, begin, row.mask);
    if (kernel == MaskKernel::vbmi)
        innerVbmi(row, begin, end, frameBytes);
    else if (kernel == MaskKernel::avx2)
        innerAvx2(row, begin, end);
    else
        innerPlain(row, begin, end);
    edgePixels(frame, maps, table, y, end, x1, row.mask);
}

}  // namespace

cv::Rect fastMask(const cv::Mat& frame, const WarpMaps& maps, const RangeTable& table, cv::Mat& mask,
                  MaskKernel kernel, TileSkip* skip) {
    const cv::Size square = maps.sourceXY.size();
    CV_Assert(frame.step == maps.frameStep && frame.size() == maps.frameSize && frame.type() == CV_8UC3);
    mask.create(square, CV_8UC1);
    const size_t frameBytes = frame.step * (frame.rows - 1) + 3 * frame.cols;
    if (skip) {
        std::swap(skip->spans, skip->lastSpans);
        std::swap(skip->spanStart, skip->lastSpanStart);
        markLiveTiles(*skip, frame, kernel != MaskKernel::plain);
    }
    // A mask this skip left last frame is zero outside last frame's spans:
    // clearing those spans is enough. Any other mask is cleared in whole.
    const bool kept = skip && skip->keptMask == mask.data;
    const cv::Vec2i wholeRow(0, square.width);
    Box box;
    for (int y = 0; y < square.height; ++y) {
        uint8_t* maskRow = mask.ptr<uint8_t>(y);
        const Row row{frame.data, frame.step, maps.offsets.ptr<int32_t>(y), maps.fractions.ptr<uint16_t>(y),
                      table.words.data(), maskRow};
        const int tileRow = y / TileSkip::tileSide;
        if (kept)
            for (int s = skip->lastSpanStart[tileRow]; s < skip->lastSpanStart[tileRow + 1]; ++s)
                std::memset(maskRow + skip->lastSpans[s][0], 0, skip->lastSpans[s][1] - skip->lastSpans[s][0]);
        const cv::Vec2i* span = skip ? skip->spans.data() + skip->spanStart[tileRow] : &wholeRow;
        const cv::Vec2i* spansEnd = skip ? skip->spans.data() + skip->spanStart[tileRow + 1] : &wholeRow + 1;
        int done = 0;
        for (; span != spansEnd; ++span) {
            if (!kept) std::memset(maskRow + done, 0, (*span)[0] - done);
            maskSpan(frame, maps, table, row, y, (*span)[0], (*span)[1], kernel, frameBytes);
            box.take(maskRow, (*span)[0], (*span)[1], y);
            done = (*span)[1];
        }
        if (!kept) std::memset(maskRow + done, 0, square.width - done);
    }
    if (skip) skip->keptMask = mask.data;
    return box.rect();
}

}  // namespace track
