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
// constant time from counts over cells of 8 x 8 x 8 colours. A cell counts
// when any of its colours passes, so the answer errs only towards yes.
struct ColourCells {
    static constexpr int cells = 32;
    std::vector<int32_t> prefix;  // colour cells passing below and left of each corner, (cells + 1)^3

    bool anyIn(const uint8_t lowest[3], const uint8_t highest[3]) const;
};

// From the table's bits rather than its bounds, so any shape of range the
// table holds is answered right.
ColourCells colourCellsOf(const RangeTable& table);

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

    // Per frame, kept for the run.
    std::vector<uint8_t> live;  // per tile
    std::vector<uint8_t> columnLowest, columnHighest;
    uint64_t lastBoxKey = UINT64_MAX;  // the colour cells of the last box asked about, and the answer
    bool lastBoxHot = false;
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

// Works out this frame's spans of tiles that may hold a colour of the range.
void markLiveTiles(TileSkip& skip, const cv::Mat& frame);

}  // namespace track
