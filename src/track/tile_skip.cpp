// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track/tile_skip.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include <immintrin.h>

namespace track {
namespace {

constexpr int side = ColourCells::cells + 1;

size_t corner(int r, int g, int b) { return (static_cast<size_t>(r) * side + g) * side + b; }

// Which colour cells hold a passing colour. A table word is 32 blues of one
// green and red, so each group of colourSide of its bits is one cell's blues.
std::vector<uint8_t> passingCells(const RangeTable& table) {
    constexpr int n = ColourCells::cells, shift = ColourCells::colourShift, colourSide = 1 << shift;
    constexpr uint32_t group = (1u << colourSide) - 1;
    std::vector<uint8_t> passing(n * n * n, 0);
    const uint32_t* word = table.words.data();
    for (int r = 0; r < 256; ++r)
        for (int g = 0; g < 256; ++g)
            for (int blues = 0; blues < 256; blues += 32, ++word) {
                if (!*word) continue;
                for (int b = 0; b < 32; b += colourSide)
                    if ((*word >> b) & group) passing[((r >> shift) * n + (g >> shift)) * n + ((blues + b) >> shift)] = 1;
            }
    return passing;
}

enum class Reads : uint8_t { frame, border, both };

Reads readsOf(int sx, int sy, cv::Size frame) {
    if (sx >= 0 && sy >= 0 && sx <= frame.width - 2 && sy <= frame.height - 2) return Reads::frame;
    if (sx <= -2 || sy <= -2 || sx >= frame.width || sy >= frame.height) return Reads::border;
    return Reads::both;
}

// What one tile's samples read, and for a tile reading the frame only, the
// cells of the blocks it blends.
Reads classifyTile(const TileSkip& skip, const WarpMaps& maps, int tx, int ty, cv::Rect& cells) {
    const int x0 = tx * TileSkip::tileSide, x1 = std::min(x0 + TileSkip::tileSide, skip.squareSize.width);
    const int y0 = ty * TileSkip::tileSide, y1 = std::min(y0 + TileSkip::tileSide, skip.squareSize.height);
    const Reads first = readsOf(maps.sourceXY.ptr<int16_t>(y0)[2 * x0], maps.sourceXY.ptr<int16_t>(y0)[2 * x0 + 1],
                                skip.frameSize);
    Reads reads = first;
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
    for (int y = y0; y < y1; ++y) {
        const int16_t* xy = maps.sourceXY.ptr<int16_t>(y);
        for (int x = x0; x < x1; ++x) {
            const int sx = xy[2 * x], sy = xy[2 * x + 1];
            if (readsOf(sx, sy, skip.frameSize) != first) reads = Reads::both;
            left = std::min(left, sx / TileSkip::cellSide);
            right = std::max(right, sx / TileSkip::cellSide);
            top = std::min(top, sy / TileSkip::cellSide);
            bottom = std::max(bottom, sy / TileSkip::cellSide);
        }
    }
    cells = reads == Reads::frame ? cv::Rect(left, top, right - left + 1, bottom - top + 1) : cv::Rect();
    return reads;
}

// Turns each frame-only tile's cells around into each used cell's tiles.
void listTilesOfCells(TileSkip& skip, const std::vector<cv::Rect>& cellsOfTile) {
    const cv::Rect& used = skip.usedCells;
    const auto eachCell = [&](auto&& visit) {
        for (size_t tile = 0; tile < cellsOfTile.size(); ++tile) {
            const cv::Rect& c = cellsOfTile[tile];
            for (int cy = c.y; cy < c.br().y; ++cy)
                for (int cx = c.x; cx < c.br().x; ++cx) visit((cy - used.y) * used.width + (cx - used.x), tile);
        }
    };
    skip.cellTileStart.assign(used.area() + 1, 0);
    eachCell([&](int cell, size_t) { ++skip.cellTileStart[cell + 1]; });
    for (size_t cell = 1; cell < skip.cellTileStart.size(); ++cell) skip.cellTileStart[cell] += skip.cellTileStart[cell - 1];
    skip.cellTiles.resize(skip.cellTileStart.back());
    std::vector<int32_t> next(skip.cellTileStart.begin(), skip.cellTileStart.end() - 1);
    eachCell([&](int cell, size_t tile) { skip.cellTiles[next[cell]++] = static_cast<int32_t>(tile); });
}

// Per byte of a row, its pixel's blue less red (in the blue's place) and
// green less red (in the green's), as steps, and red: each byte is blended
// with its partner, two bytes on for blue, one on for green, itself for red.
// Which bytes take which, for a run of bytes starting at each channel.
struct ChromaLanes {
    alignas(32) uint8_t partnerTwo[3][32], partnerOne[3][32], itself[3][32];

    ChromaLanes() {
        for (int first = 0; first < 3; ++first)
            for (int i = 0; i < 32; ++i) {
                const int channel = (first + i) % 3;
                partnerTwo[first][i] = channel == 0 ? 0xFF : 0;
                partnerOne[first][i] = channel == 1 ? 0xFF : 0;
                itself[first][i] = channel == 2 ? 0xFF : 0;
            }
    }
};

const ChromaLanes chromaLanes;

// The sixteen bytes from at, whose first byte is of channel `first`; reads
// two bytes past them.
__m128i chromaOf(const uint8_t* at, int first) {
    const auto lanes = [&](const uint8_t (&mask)[3][32]) {
        return _mm_load_si128(reinterpret_cast<const __m128i*>(mask[first]));
    };
    const __m128i all = _mm_set1_epi8(-1);
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i one = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 1)), all);
    const __m128i two = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 2)), all);
    return _mm_or_si128(_mm_or_si128(_mm_and_si128(lanes(chromaLanes.partnerTwo), _mm_avg_epu8(v, two)),
                                     _mm_and_si128(lanes(chromaLanes.partnerOne), _mm_avg_epu8(v, one))),
                        _mm_and_si128(lanes(chromaLanes.itself), v));
}

// One byte of what chromaOf gives for the pixel at `pixel`: the average
// rounds up, (a - red + 256) / 2.
uint8_t chromaByte(const uint8_t* pixel, int channel) {
    if (channel == 2) return pixel[2];
    return static_cast<uint8_t>((pixel[channel] + 256 - pixel[2]) >> 1);
}

// Where the column extremes of rows [y0, y1] go.
struct Extremes {
    uint8_t *lowest, *highest, *chromaLowest, *chromaHighest;
};

#define CORVANA_AVX2 __attribute__((target("avx2"), always_inline)) inline

CORVANA_AVX2 __m256i load32(const uint8_t* at) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)); }

// chromaOf for 32 bytes.
CORVANA_AVX2 __m256i chromaOf32(const uint8_t* at, int first) {
    const __m256i all = _mm256_set1_epi8(-1);
    const __m256i v = load32(at), one = _mm256_xor_si256(load32(at + 1), all), two = _mm256_xor_si256(load32(at + 2), all);
    return _mm256_or_si256(
        _mm256_or_si256(_mm256_and_si256(load32(chromaLanes.partnerTwo[first]), _mm256_avg_epu8(v, two)),
                        _mm256_and_si256(load32(chromaLanes.partnerOne[first]), _mm256_avg_epu8(v, one))),
        _mm256_and_si256(load32(chromaLanes.itself[first]), v));
}

// The same as the sixteen-byte loop of columnExtremes, 32 bytes at a time,
// from byte k while a whole 32 fit before end. Returns the byte it stopped at.
__attribute__((target("avx2"))) int columnExtremesAvx2(const cv::Mat& frame, int y0, int y1, int k, int end,
                                                       const Extremes& out) {
    for (; k + 32 <= end; k += 32) {
        const int channel = k % 3;
        const uint8_t* first = frame.ptr<uint8_t>(y0) + k;
        __m256i lo = load32(first), hi = lo, chromaLo = chromaOf32(first, channel), chromaHi = chromaLo;
        for (int y = y0 + 1; y <= y1; ++y) {
            const uint8_t* row = frame.ptr<uint8_t>(y) + k;
            const __m256i v = load32(row), c = chromaOf32(row, channel);
            if (y + TileSkip::cellSide < frame.rows)
                _mm_prefetch(reinterpret_cast<const char*>(frame.ptr<uint8_t>(y + TileSkip::cellSide) + k), _MM_HINT_T0);
            lo = _mm256_min_epu8(lo, v);
            hi = _mm256_max_epu8(hi, v);
            chromaLo = _mm256_min_epu8(chromaLo, c);
            chromaHi = _mm256_max_epu8(chromaHi, c);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out.lowest + k), lo);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out.highest + k), hi);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out.chromaLowest + k), chromaLo);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out.chromaHighest + k), chromaHi);
    }
    // Dirty upper halves would slow the SSE code that follows.
    _mm256_zeroupper();
    return k;
}

// Each channel's smallest and largest value down the rows [y0, y1], and the
// same of the pixels' chroma bytes, sixteen (or with avx2, 32) bytes at a
// time through all the rows, so each result is stored once. A fresh frame is
// mostly not in the cache yet: the same columns of the next cell's rows are
// asked for meanwhile.
void columnExtremes(const cv::Mat& frame, int y0, int y1, int x0, int x1, TileSkip& skip, bool avx2) {
    const Extremes out{skip.columnLowest.data(), skip.columnHighest.data(), skip.chromaLowest.data(),
                       skip.chromaHighest.data()};
    // The chroma reads two bytes further: not past the row's end.
    const int bytes = 3 * x1, vectorEnd = std::min(bytes, 3 * frame.cols - 2);
    const uint8_t* first = frame.ptr<uint8_t>(y0);
    int k = 3 * x0;
    if (avx2) k = columnExtremesAvx2(frame, y0, y1, k, vectorEnd, out);
    for (; k + 16 <= vectorEnd; k += 16) {
        const int channel = k % 3;
        __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first + k)), hi = lo;
        __m128i chromaLo = chromaOf(first + k, channel), chromaHi = chromaLo;
        for (int y = y0 + 1; y <= y1; ++y) {
            const uint8_t* row = frame.ptr<uint8_t>(y) + k;
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row));
            const __m128i c = chromaOf(row, channel);
            if (y + TileSkip::cellSide < frame.rows)
                _mm_prefetch(reinterpret_cast<const char*>(frame.ptr<uint8_t>(y + TileSkip::cellSide) + k), _MM_HINT_T0);
            lo = _mm_min_epu8(lo, v);
            hi = _mm_max_epu8(hi, v);
            chromaLo = _mm_min_epu8(chromaLo, c);
            chromaHi = _mm_max_epu8(chromaHi, c);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out.lowest + k), lo);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out.highest + k), hi);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out.chromaLowest + k), chromaLo);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out.chromaHighest + k), chromaHi);
    }
    for (; k < bytes; ++k) {
        const uint8_t* pixel = first + k - k % 3;
        out.lowest[k] = out.highest[k] = first[k];
        out.chromaLowest[k] = out.chromaHighest[k] = chromaByte(pixel, k % 3);
        for (int y = y0 + 1; y <= y1; ++y) {
            const uint8_t* row = frame.ptr<uint8_t>(y);
            out.lowest[k] = std::min(out.lowest[k], row[k]);
            out.highest[k] = std::max(out.highest[k], row[k]);
            const uint8_t c = chromaByte(row + k - k % 3, k % 3);
            out.chromaLowest[k] = std::min(out.chromaLowest[k], c);
            out.chromaHighest[k] = std::max(out.chromaHighest[k], c);
        }
    }
}

// Channels of five neighbouring pixels folded into the first pixel's place.
template <typename Fold>
uint32_t foldFive(const uint8_t* pixels, Fold fold) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
    __m128i m = fold(v, _mm_srli_si128(v, 3));
    m = fold(m, _mm_srli_si128(m, 6));
    m = fold(m, _mm_srli_si128(v, 12));
    return static_cast<uint32_t>(_mm_cvtsi128_si32(m));
}

// The extremes of the cell's columns [x0, x1] from the column extremes of
// its rows, as three bytes of a word each.
inline void cellExtremes(const uint8_t* lowest, const uint8_t* highest, int x0, int x1, uint32_t& lo, uint32_t& hi) {
    if (x1 - x0 == TileSkip::cellSide) {
        lo = foldFive(lowest + 3 * x0, [](__m128i a, __m128i b) { return _mm_min_epu8(a, b); });
        hi = foldFive(highest + 3 * x0, [](__m128i a, __m128i b) { return _mm_max_epu8(a, b); });
        return;
    }
    lo = hi = 0;
    for (int c = 0; c < 3; ++c) {
        uint8_t l = 255, h = 0;
        for (int x = x0; x <= x1; ++x) {
            l = std::min(l, lowest[3 * x + c]);
            h = std::max(h, highest[3 * x + c]);
        }
        lo |= static_cast<uint32_t>(l) << (8 * c);
        hi |= static_cast<uint32_t>(h) << (8 * c);
    }
}

// Whether the cell at column `cell` may blend a colour of the range, from the
// column extremes of its rows. The differences are asked first: on a noisy
// desktop they turn down most cells that the channels let through.
// Neighbouring cells of an even scene mostly ask the same: the last answer
// is then the answer. A noisy desktop asks the differences the same few
// boxes again and again, though seldom twice in a row: their answers are
// remembered by their question.
bool cellHot(TileSkip& skip, int cell) {
    const int x0 = cell * TileSkip::cellSide, x1 = std::min(x0 + TileSkip::cellSide, skip.frameSize.width - 1);
    uint32_t lo = 0, hi = 0;
    const auto anyIn = [&lo, &hi](const auto& question) {
        uint8_t l[4], h[4];
        std::memcpy(l, &lo, 4);
        std::memcpy(h, &hi, 4);
        return question.anyIn(l, h);
    };
    cellExtremes(skip.chromaLowest.data(), skip.chromaHighest.data(), x0, x1, lo, hi);
    const uint64_t chromaKey = (lo & 0xFFFFFFu) | static_cast<uint64_t>(hi & 0xFFFFFFu) << 32;
    if (!skip.chromaAnswers.answer(chromaKey, [&] { return anyIn(skip.chroma); })) return false;
    cellExtremes(skip.columnLowest.data(), skip.columnHighest.data(), x0, x1, lo, hi);
    constexpr uint32_t cellBits = (0xFFu << ColourCells::colourShift & 0xFFu) * 0x010101u;
    const uint64_t boxKey = (lo & cellBits) | static_cast<uint64_t>(hi & cellBits) << 32;
    return skip.boxAnswers.answer(boxKey, [&] { return anyIn(skip.colours); });
}

// The live tiles of each tile row as runs of square columns.
void collectSpans(TileSkip& skip) {
    skip.spans.clear();
    for (int ty = 0; ty < skip.tilesHigh; ++ty) {
        skip.spanStart[ty] = static_cast<int>(skip.spans.size());
        const uint8_t* row = skip.live.data() + static_cast<size_t>(ty) * skip.tilesWide;
        const uint8_t* end = row + skip.tilesWide;
        for (const uint8_t* at = row; (at = static_cast<const uint8_t*>(std::memchr(at, 1, end - at)));) {
            const auto* stop = static_cast<const uint8_t*>(std::memchr(at, 0, end - at));
            if (!stop) stop = end;
            skip.spans.emplace_back(static_cast<int>(at - row) * TileSkip::tileSide,
                                    std::min(static_cast<int>(stop - row) * TileSkip::tileSide, skip.squareSize.width));
            at = stop;
        }
    }
    skip.spanStart[skip.tilesHigh] = static_cast<int>(skip.spans.size());
}

}  // namespace

bool ColourCells::anyIn(const uint8_t lowest[3], const uint8_t highest[3]) const {
    const int b0 = lowest[0] >> colourShift, g0 = lowest[1] >> colourShift, r0 = lowest[2] >> colourShift;
    const int b1 = (highest[0] >> colourShift) + 1, g1 = (highest[1] >> colourShift) + 1,
              r1 = (highest[2] >> colourShift) + 1;
    const int32_t* p = prefix.data();
    return p[corner(r1, g1, b1)] - p[corner(r0, g1, b1)] - p[corner(r1, g0, b1)] - p[corner(r1, g1, b0)] +
               p[corner(r0, g0, b1)] + p[corner(r0, g1, b0)] + p[corner(r1, g0, b0)] - p[corner(r0, g0, b0)] >
           0;
}

ColourCells colourCellsOf(const RangeTable& table) {
    constexpr int n = ColourCells::cells;
    const std::vector<uint8_t> passing = passingCells(table);
    ColourCells cells;
    cells.prefix.assign(static_cast<size_t>(side) * side * side, 0);
    int32_t* p = cells.prefix.data();
    for (int r = 1; r <= n; ++r)
        for (int g = 1; g <= n; ++g)
            for (int b = 1; b <= n; ++b)
                p[corner(r, g, b)] = passing[((r - 1) * n + (g - 1)) * n + (b - 1)] + p[corner(r - 1, g, b)] +
                                     p[corner(r, g - 1, b)] + p[corner(r, g, b - 1)] - p[corner(r - 1, g - 1, b)] -
                                     p[corner(r - 1, g, b - 1)] - p[corner(r, g - 1, b - 1)] +
                                     p[corner(r - 1, g - 1, b - 1)];
    return cells;
}

bool ChromaReds::anyIn(const uint8_t lowest[3], const uint8_t highest[3]) const {
    // A difference d is carried as the step of d + 1. Each blended channel
    // is rounded on its own: a difference may come out one beyond the
    // pixels' own, which is one step below the lowest byte and no step
    // above the highest.
    const int b0 = std::max(lowest[0] - 1, 0), b1 = highest[0];
    const int g0 = std::max(lowest[1] - 1, 0), g1 = highest[1];
    if ((b1 - b0 + 1) * (g1 - g0 + 1) > widest) return true;
    // Eight greens of a blue at a time; the tables end in room for the last.
    const __m128i redHighest = _mm_set1_epi16(highest[2]), redLowest = _mm_set1_epi16(lowest[2]);
    for (int g = g0; g <= g1; g += 8) {
        const __m128i lanes = _mm_cmplt_epi16(_mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7), _mm_set1_epi16(g1 - g + 1));
        for (int b = b0; b <= b1; ++b) {
            const size_t at = static_cast<size_t>(b) * buckets + g;
            const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lowestRed.data() + at));
            const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(highestRed.data() + at));
            const __m128i outside = _mm_or_si128(_mm_cmpgt_epi16(low, redHighest), _mm_cmplt_epi16(high, redLowest));
            if (_mm_movemask_epi8(_mm_andnot_si128(outside, lanes))) return true;
        }
    }
    return false;
}

ChromaReds chromaRedsOf(const RangeTable& table) {
    ChromaReds chroma;
    chroma.lowestRed.assign(ChromaReds::buckets * ChromaReds::buckets + 8, 256);
    chroma.highestRed.assign(ChromaReds::buckets * ChromaReds::buckets + 8, -1);
    const uint32_t* word = table.words.data();
    for (int r = 0; r < 256; ++r)
        for (int g = 0; g < 256; ++g)
            for (int blues = 0; blues < 256; blues += 32, ++word)
                for (uint32_t bits = *word; bits; bits &= bits - 1) {
                    const int b = blues + __builtin_ctz(bits);
                    const size_t at = static_cast<size_t>((b - r + 255) / ChromaReds::step) * ChromaReds::buckets +
                                      (g - r + 255) / ChromaReds::step;
                    chroma.lowestRed[at] = std::min<int16_t>(chroma.lowestRed[at], static_cast<int16_t>(r));
                    chroma.highestRed[at] = std::max<int16_t>(chroma.highestRed[at], static_cast<int16_t>(r));
                }
    return chroma;
}

TileSkip buildTileSkip(const WarpMaps& maps, const RangeTable& table) {
    TileSkip skip;
    skip.squareSize = maps.sourceXY.size();
    skip.frameSize = maps.frameSize;
    skip.tilesWide = (skip.squareSize.width + TileSkip::tileSide - 1) / TileSkip::tileSide;
    skip.tilesHigh = (skip.squareSize.height + TileSkip::tileSide - 1) / TileSkip::tileSide;
    const size_t tiles = static_cast<size_t>(skip.tilesWide) * skip.tilesHigh;
    const bool blackPasses = table.passes(0);
    skip.alwaysLive.assign(tiles, 0);
    std::vector<cv::Rect> cellsOfTile(tiles);
    for (int ty = 0; ty < skip.tilesHigh; ++ty)
        for (int tx = 0; tx < skip.tilesWide; ++tx) {
            const size_t tile = static_cast<size_t>(ty) * skip.tilesWide + tx;
            const Reads reads = classifyTile(skip, maps, tx, ty, cellsOfTile[tile]);
            skip.alwaysLive[tile] = reads == Reads::both || (reads == Reads::border && blackPasses);
            if (reads == Reads::frame)
                skip.usedCells = skip.usedCells.empty() ? cellsOfTile[tile] : (skip.usedCells | cellsOfTile[tile]);
        }
    listTilesOfCells(skip, cellsOfTile);
    skip.colours = colourCellsOf(table);
    skip.chroma = chromaRedsOf(table);
    // Room for the last cell's 16-byte load past the row's end.
    for (auto* column : {&skip.columnLowest, &skip.columnHighest, &skip.chromaLowest, &skip.chromaHighest})
        column->assign(3 * skip.frameSize.width + 16, 0);
    skip.live.assign(tiles, 0);
    skip.spans.reserve(tiles);
    skip.lastSpans.reserve(tiles);
    skip.spanStart.assign(skip.tilesHigh + 1, 0);
    skip.lastSpanStart.assign(skip.tilesHigh + 1, 0);
    return skip;
}

void markLiveTiles(TileSkip& skip, const cv::Mat& frame, bool avx2) {
    CV_Assert(frame.size() == skip.frameSize && frame.type() == CV_8UC3);
    skip.live = skip.alwaysLive;
    const cv::Rect& used = skip.usedCells;
    const int x0 = used.x * TileSkip::cellSide;
    const int x1 = std::min(used.br().x * TileSkip::cellSide + 1, frame.cols);
    const int32_t* start = skip.cellTileStart.data();
    for (int cy = used.y; cy < used.br().y; ++cy, start += used.width) {
        const int y0 = cy * TileSkip::cellSide;
        const int y1 = std::min(y0 + TileSkip::cellSide, frame.rows - 1);
        columnExtremes(frame, y0, y1, x0, x1, skip, avx2);
        for (int cx = used.x; cx < used.br().x; ++cx) {
            if (!cellHot(skip, cx)) continue;
            const int32_t* tile = skip.cellTiles.data() + start[cx - used.x];
            for (const int32_t* last = skip.cellTiles.data() + start[cx - used.x + 1]; tile != last; ++tile)
                skip.live[*tile] = 1;
        }
    }
    collectSpans(skip);
}

}  // namespace track
