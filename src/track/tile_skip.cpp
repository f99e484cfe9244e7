// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track/tile_skip.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include <emmintrin.h>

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

// Each channel's smallest and largest value down the rows [y0, y1], sixteen
// bytes at a time through all the rows, so each result is stored once. A
// fresh frame is mostly not in the cache yet: the same columns of the next
// cell's rows are asked for meanwhile.
void columnExtremes(const cv::Mat& frame, int y0, int y1, int x0, int x1, uint8_t* lowest, uint8_t* highest) {
    const int bytes = 3 * x1;
    const uint8_t* first = frame.ptr<uint8_t>(y0);
    int k = 3 * x0;
    for (; k + 16 <= bytes; k += 16) {
        __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first + k)), hi = lo;
        for (int y = y0 + 1; y <= y1; ++y) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(frame.ptr<uint8_t>(y) + k));
            if (y + TileSkip::cellSide < frame.rows)
                _mm_prefetch(reinterpret_cast<const char*>(frame.ptr<uint8_t>(y + TileSkip::cellSide) + k), _MM_HINT_T0);
            lo = _mm_min_epu8(lo, v);
            hi = _mm_max_epu8(hi, v);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lowest + k), lo);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(highest + k), hi);
    }
    for (; k < bytes; ++k) {
        lowest[k] = highest[k] = first[k];
        for (int y = y0 + 1; y <= y1; ++y) {
            lowest[k] = std::min(lowest[k], frame.ptr<uint8_t>(y)[k]);
            highest[k] = std::max(highest[k], frame.ptr<uint8_t>(y)[k]);
        }
    }
}

// Blue less red and green less red, smallest and largest down the rows
// [y0, y1], for the columns [x0, x1).
void differenceExtremes(const cv::Mat& frame, int y0, int y1, int x0, int x1, TileSkip& skip) {
    int16_t* bLo = skip.blueLessRedLowest.data();
    int16_t* bHi = skip.blueLessRedHighest.data();
    int16_t* gLo = skip.greenLessRedLowest.data();
    int16_t* gHi = skip.greenLessRedHighest.data();
    const uint8_t* first = frame.ptr<uint8_t>(y0);
    for (int x = x0; x < x1; ++x) {
        bLo[x] = bHi[x] = static_cast<int16_t>(first[3 * x] - first[3 * x + 2]);
        gLo[x] = gHi[x] = static_cast<int16_t>(first[3 * x + 1] - first[3 * x + 2]);
    }
    for (int y = y0 + 1; y <= y1; ++y) {
        const uint8_t* p = frame.ptr<uint8_t>(y);
        for (int x = x0; x < x1; ++x) {
            const auto b = static_cast<int16_t>(p[3 * x] - p[3 * x + 2]);
            const auto g = static_cast<int16_t>(p[3 * x + 1] - p[3 * x + 2]);
            bLo[x] = std::min(bLo[x], b), bHi[x] = std::max(bHi[x], b);
            gLo[x] = std::min(gLo[x], g), gHi[x] = std::max(gHi[x], g);
        }
    }
}

// Whether the cell's pixels [x0, x1], whose reds lie in red, may blend a
// colour of the range, by their differences.
bool differencesHot(const TileSkip& skip, int x0, int x1, int red[2]) {
    int blueLessRed[2] = {INT_MAX, INT_MIN}, greenLessRed[2] = {INT_MAX, INT_MIN};
    for (int x = x0; x <= x1; ++x) {
        blueLessRed[0] = std::min<int>(blueLessRed[0], skip.blueLessRedLowest[x]);
        blueLessRed[1] = std::max<int>(blueLessRed[1], skip.blueLessRedHighest[x]);
        greenLessRed[0] = std::min<int>(greenLessRed[0], skip.greenLessRedLowest[x]);
        greenLessRed[1] = std::max<int>(greenLessRed[1], skip.greenLessRedHighest[x]);
    }
    return skip.chroma.anyIn(blueLessRed, greenLessRed, red);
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

// Whether the cell at column `cell` may blend a colour of the range, from the
// column extremes of its rows.
bool cellHot(TileSkip& skip, const uint8_t* lowest, const uint8_t* highest, int cell) {
    const int x0 = cell * TileSkip::cellSide, x1 = std::min(x0 + TileSkip::cellSide, skip.frameSize.width - 1);
    uint32_t lo = 0, hi = 0;
    if (x1 - x0 == TileSkip::cellSide) {
        lo = foldFive(lowest + 3 * x0, [](__m128i a, __m128i b) { return _mm_min_epu8(a, b); });
        hi = foldFive(highest + 3 * x0, [](__m128i a, __m128i b) { return _mm_max_epu8(a, b); });
    } else {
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
    const auto differencesSay = [&] {
        int red[2] = {static_cast<int>(lo >> 16 & 0xFF), static_cast<int>(hi >> 16 & 0xFF)};
        return differencesHot(skip, x0, x1, red);
    };
    // Neighbouring cells of an even scene mostly fall in the same colour
    // cells: the last answer is then the answer.
    constexpr uint32_t cellBits = (0xFFu << ColourCells::colourShift & 0xFFu) * 0x010101u;
    const uint64_t key = (lo & cellBits) | static_cast<uint64_t>(hi & cellBits) << 32;
    if (key != skip.lastBoxKey) {
        uint8_t l[4], h[4];
        std::memcpy(l, &lo, 4);
        std::memcpy(h, &hi, 4);
        skip.lastBoxKey = key;
        skip.lastBoxHot = skip.colours.anyIn(l, h);
    }
    return skip.lastBoxHot && differencesSay();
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

bool ChromaReds::anyIn(int blueLessRed[2], int greenLessRed[2], int red[2]) const {
    // Each blended channel is rounded on its own: a difference may come out
    // one beyond the pixels' own.
    const auto bucketsOf = [](const int range[2], int& first, int& last) {
        first = (std::max(range[0] - 1, -255) + 255) / step;
        last = (std::min(range[1] + 1, 255) + 255) / step;
    };
    int b0 = 0, b1 = 0, g0 = 0, g1 = 0;
    bucketsOf(blueLessRed, b0, b1);
    bucketsOf(greenLessRed, g0, g1);
    if ((b1 - b0 + 1) * (g1 - g0 + 1) > widest) return true;
    for (int b = b0; b <= b1; ++b)
        for (int g = g0; g <= g1; ++g) {
            const size_t at = static_cast<size_t>(b) * buckets + g;
            if (lowestRed[at] <= red[1] && highestRed[at] >= red[0]) return true;
        }
    return false;
}

ChromaReds chromaRedsOf(const RangeTable& table) {
    ChromaReds chroma;
    chroma.lowestRed.assign(ChromaReds::buckets * ChromaReds::buckets, 256);
    chroma.highestRed.assign(ChromaReds::buckets * ChromaReds::buckets, -1);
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
    skip.columnLowest.assign(3 * skip.frameSize.width + 16, 0);
    skip.columnHighest.assign(3 * skip.frameSize.width + 16, 0);
    for (auto* column : {&skip.blueLessRedLowest, &skip.blueLessRedHighest, &skip.greenLessRedLowest,
                         &skip.greenLessRedHighest})
        column->assign(skip.frameSize.width, 0);
    skip.live.assign(tiles, 0);
    skip.spans.reserve(tiles);
    skip.lastSpans.reserve(tiles);
    skip.spanStart.assign(skip.tilesHigh + 1, 0);
    skip.lastSpanStart.assign(skip.tilesHigh + 1, 0);
    return skip;
}

void markLiveTiles(TileSkip& skip, const cv::Mat& frame) {
    CV_Assert(frame.size() == skip.frameSize && frame.type() == CV_8UC3);
    skip.live = skip.alwaysLive;
    const cv::Rect& used = skip.usedCells;
    const int x0 = used.x * TileSkip::cellSide;
    const int x1 = std::min(used.br().x * TileSkip::cellSide + 1, frame.cols);
    const int32_t* start = skip.cellTileStart.data();
    for (int cy = used.y; cy < used.br().y; ++cy, start += used.width) {
        const int y0 = cy * TileSkip::cellSide;
        const int y1 = std::min(y0 + TileSkip::cellSide, frame.rows - 1);
        columnExtremes(frame, y0, y1, x0, x1, skip.columnLowest.data(), skip.columnHighest.data());
        differenceExtremes(frame, y0, y1, x0, x1, skip);
        for (int cx = used.x; cx < used.br().x; ++cx) {
            if (!cellHot(skip, skip.columnLowest.data(), skip.columnHighest.data(), cx)) continue;
            const int32_t* tile = skip.cellTiles.data() + start[cx - used.x];
            for (const int32_t* last = skip.cellTiles.data() + start[cx - used.x + 1]; tile != last; ++tile)
                skip.live[*tile] = 1;
        }
    }
    collectSpans(skip);
}

}  // namespace track
