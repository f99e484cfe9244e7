// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

#include <opencv2/core/mat.hpp>

#include "track/range_table.h"
#include "track/warp_maps.h"

namespace track {

// Whether any colour of the range lies in a box of colours, answered in
// constant time from counts over cells of 4 x 4 x 4 colours. A cell counts
// when any of its colours passes, so the answer errs only towards yes.
// Coarser cells widen a box of a noisy dark desktop enough to reach the
// light's saturation, and its tiles are then worked for nothing.
struct ColourCells {
    static constexpr int colourShift = 2;
    static constexpr int cells = 256 >> colourShift;
    std::vector<int32_t> prefix;  // colour cells passing below and left of each corner, (cells + 1)^3

    bool anyIn(const uint8_t lowest[3], const uint8_t highest[3]) const;
};

// From the table's bits rather than its bounds, so any shape of range the
// table holds is answered right.
ColourCells colourCellsOf(const RangeTable& table);

// The same question asked in blue less red, green less red and red. Blending
// moves the differences as it moves the channels, give or take one for
// rounding, but a camera's noise, once JPEG has smoothed its colour, lifts
// and lowers all three channels together: on a noisy dark desktop the box of
// channels reaches saturated colours while the differences stay narrow.
// Kept per pair of differences (in steps of two): the reds of the range's
// colours there, lowest and highest. A difference d is carried in a byte as
// its step's number, (d + 256) / 2, which SSE2 forms in one instruction.
struct ChromaReds {
    static constexpr int step = 2, buckets = 512 / step;
    // Boxes spanning more pairs than this are not looked into: yes.
    static constexpr int widest = 64;
    // Highest below lowest where none; eight more at the end, read eight at a time.
    std::vector<int16_t> lowestRed, highestRed;

    // Each of the three: blue less red and green less red as steps, and red.
    bool anyIn(const uint8_t lowest[3], const uint8_t highest[3]) const;
};
ChromaReds chromaRedsOf(const RangeTable& table);

// Answers remembered by their question, a box of colours as one key: a key
// goes to one of 2^bits slots, which keeps the last key put there.
template <int bits>
struct RememberedAnswers {
    std::vector<uint64_t> keys = std::vector<uint64_t>(size_t{1} << bits, UINT64_MAX);  // UINT64_MAX for none
    std::vector<uint8_t> answers = std::vector<uint8_t>(size_t{1} << bits, 0);

    template <typename Ask>
    bool answer(uint64_t key, Ask ask) {
        size_t slot = 0;
        if constexpr (bits > 0) slot = (key * 0x9E3779B97F4A7C15ull) >> (64 - bits);
        if (keys[slot] != key) {
            keys[slot] = key;
            answers[slot] = ask();
        }
        return answers[slot];
    }
};

// Which 8 x 8 tiles of the square can hold a colour of the range in one
// frame. A warped pixel blends a 2 x 2 block of the frame, so each of its
// channels lies between that block's smallest and largest value: a tile whose
// samples all come from blocks with no colour of the range anywhere in their
// box has an all-zero mask. The frame is cut into cells of 4 x 4 block
// corners; every cell knows once per run which tiles read it, so a frame
// costs one look at each cell and a mark for each tile of the few hot ones.
struct TileSkip {
    static constexpr int tileSide = 8;
    static constexpr int cellSide = 4;

    int tilesWide = 0, tilesHigh = 0;
    cv::Size squareSize, frameSize;
    cv::Rect usedCells;  // the cells tiles read: the rest of the frame is never looked at
    // The tiles reading each used cell, row by row of usedCells:
    // cellTiles[cellTileStart[cell]] up to cellTiles[cellTileStart[cell + 1]].
    std::vector<int32_t> cellTileStart, cellTiles;
    // Per tile, whether it is worked whatever the frame: tiles blending the
    // black border with the frame, and border-only tiles when black passes.
    std::vector<uint8_t> alwaysLive;
    ColourCells colours;
    ChromaReds chroma;

    // Per frame, kept for the run.
    std::vector<uint8_t> live;  // per tile
    std::vector<uint8_t> columnLowest, columnHighest;
    // The same, down a column, of the pixels' blue less red and green less
    // red (as steps) and red, in the channels' places.
    std::vector<uint8_t> chromaLowest, chromaHighest;
    // The answers of the colour cells, for the last box asked about, and of
    // the differences, for 4096 boxes.
    RememberedAnswers<0> boxAnswers;
    RememberedAnswers<12> chromaAnswers;
    // The runs [x0, x1) of tiles to work, tile row by tile row: spans[spanStart[ty]] on.
    std::vector<cv::Vec2i> spans;
    std::vector<int> spanStart;
    // The mask fastMask last worked with this skip, zero outside the spans
    // it worked then (kept in lastSpans): the next frame need clear no more.
    // Whoever else writes into it forgets it here.
    const uint8_t* keptMask = nullptr;
    std::vector<cv::Vec2i> lastSpans;
    std::vector<int> lastSpanStart;
};

TileSkip buildTileSkip(const WarpMaps& maps, const RangeTable& table);

// Works out this frame's spans of tiles that may hold a colour of the range;
// with avx2 (which the CPU must have), twice as many bytes at a time.
void markLiveTiles(TileSkip& skip, const cv::Mat& frame, bool avx2);

}  // namespace track
