#include "track/fast_mask.h"

#include <cstring>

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

// The left and right neighbours' channel in one 32-bit lane, low and high
// half, so one multiply-add blends them.
template <int channel>
CORVANA_AVX2 __m256i neighbours(__m256i left, __m256i right) {
    const __m256i l = _mm256_and_si256(_mm256_srli_epi32(left, 8 * channel), _mm256_set1_epi32(0xFF));
    const __m256i shifted = channel == 2 ? right : _mm256_slli_epi32(right, 16 - 8 * channel);
    return _mm256_or_si256(l, _mm256_and_si256(shifted, _mm256_set1_epi32(0xFF0000)));
}

template <int channel>
CORVANA_AVX2 __m256i blendChannel(__m256i tl, __m256i tr, __m256i bl, __m256i br, __m256i wx, __m256i wy) {
    const __m256i top = _mm256_madd_epi16(neighbours<channel>(tl, tr), wx);
    const __m256i bottom = _mm256_madd_epi16(neighbours<channel>(bl, br), wx);
    const __m256i both = _mm256_madd_epi16(_mm256_or_si256(top, _mm256_slli_epi32(bottom, 16)), wy);
    return _mm256_srli_epi32(_mm256_add_epi32(both, _mm256_set1_epi32(512)), 10);
}

__attribute__((target("avx2"))) void innerAvx2(const Row& row, int begin, int end) {
    const __m256i five = _mm256_set1_epi32(31), thirtyTwo = _mm256_set1_epi32(32);
    const auto* topLeft = reinterpret_cast<const int*>(row.frame);
    const auto* topRight = reinterpret_cast<const int*>(row.frame + 3);
    const auto* bottomLeft = reinterpret_cast<const int*>(row.frame + row.step);
    const auto* bottomRight = reinterpret_cast<const int*>(row.frame + row.step + 3);
    int x = begin;
    for (; x + 8 <= end; x += 8) {
        const __m256i at = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row.offset + x));
        const __m256i tl = _mm256_i32gather_epi32(topLeft, at, 1);
        const __m256i tr = _mm256_i32gather_epi32(topRight, at, 1);
        const __m256i bl = _mm256_i32gather_epi32(bottomLeft, at, 1);
        const __m256i br = _mm256_i32gather_epi32(bottomRight, at, 1);
        const __m256i fraction =
            _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row.fraction + x)));
        const __m256i fx = _mm256_and_si256(fraction, five), fy = _mm256_srli_epi32(fraction, 5);
        const __m256i wx = _mm256_or_si256(_mm256_sub_epi32(thirtyTwo, fx), _mm256_slli_epi32(fx, 16));
        const __m256i wy = _mm256_or_si256(_mm256_sub_epi32(thirtyTwo, fy), _mm256_slli_epi32(fy, 16));
        const __m256i colour = _mm256_or_si256(
            blendChannel<0>(tl, tr, bl, br, wx, wy),
            _mm256_or_si256(_mm256_slli_epi32(blendChannel<1>(tl, tr, bl, br, wx, wy), 8),
                            _mm256_slli_epi32(blendChannel<2>(tl, tr, bl, br, wx, wy), 16)));
        const __m256i word =
            _mm256_i32gather_epi32(reinterpret_cast<const int*>(row.words), _mm256_srli_epi32(colour, 5), 4);
        const __m256i bit = _mm256_and_si256(_mm256_srlv_epi32(word, _mm256_and_si256(colour, five)),
                                             _mm256_set1_epi32(1));
        const __m256i passes = _mm256_cmpeq_epi32(bit, _mm256_set1_epi32(1));
        const __m256i bytes =
            _mm256_packs_epi16(_mm256_packs_epi32(passes, _mm256_setzero_si256()), _mm256_setzero_si256());
        const uint32_t first = static_cast<uint32_t>(_mm256_cvtsi256_si32(bytes));
        const uint32_t second = static_cast<uint32_t>(_mm256_extract_epi32(bytes, 4));
        std::memcpy(row.mask + x, &first, 4);
        std::memcpy(row.mask + x + 4, &second, 4);
    }
    innerPlain(row, x, end);
}

// Pixels whose 2 x 2 reaches past the frame: the black border is blended in.
void edgePixels(const cv::Mat& frame, const WarpMaps& maps, const RangeTable& table, int y, int begin, int end,
                uint8_t* mask) {
    for (int x = begin; x < end; ++x) {
        uint8_t bgr[3];
        warpedPixel(frame, maps, x, y, bgr);
        mask[x] = table.passes(bgr[0] | bgr[1] << 8 | bgr[2] << 16) ? 255 : 0;
    }
}

}  // namespace

bool avx2Available() { return __builtin_cpu_supports("avx2"); }

MaskKernel bestKernel() { return avx2Available() ? MaskKernel::avx2 : MaskKernel::plain; }

cv::Rect fastMask(const cv::Mat& frame, const WarpMaps& maps, const RangeTable& table, cv::Mat& mask,
                  MaskKernel kernel) {
    const cv::Size square = maps.sourceXY.size();
    CV_Assert(frame.step == maps.frameStep && frame.size() == maps.frameSize && frame.type() == CV_8UC3);
    mask.create(square, CV_8UC1);
    const auto inner = kernel == MaskKernel::avx2 ? innerAvx2 : innerPlain;
    int left = square.width, right = -1, top = square.height, bottom = -1;
    for (int y = 0; y < square.height; ++y) {
        uint8_t* maskRow = mask.ptr<uint8_t>(y);
        const Row row{frame.data, frame.step, maps.offsets.ptr<int32_t>(y), maps.fractions.ptr<uint16_t>(y),
                      table.words.data(), maskRow};
        const int begin = maps.innerBegin[y], end = maps.innerEnd[y];
        edgePixels(frame, maps, table, y, 0, begin, maskRow);
        inner(row, begin, end);
        edgePixels(frame, maps, table, y, end, square.width, maskRow);

        const auto* first = static_cast<const uint8_t*>(std::memchr(maskRow, 255, square.width));
        if (!first) continue;
        const auto* last = static_cast<const uint8_t*>(memrchr(maskRow, 255, square.width));
        left = std::min(left, static_cast<int>(first - maskRow));
        right = std::max(right, static_cast<int>(last - maskRow));
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace track
