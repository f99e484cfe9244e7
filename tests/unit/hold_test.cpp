// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "track/pointer.h"

using track::Hold;
using track::Light;

namespace {

Hold window(size_t size, cv::Point at) { return Hold(size, Light(at)); }

// The first argument is the number of frames held so far: at 19 the light is appended and the
// answer is false, at 20 the oldest entry makes way and the answer is true.
TEST(HoldWindow, FillsThenSlides) {
    Hold hold = window(19, {1, 1});
    EXPECT_FALSE(track::setHold(19, hold, cv::Point(2, 2)));
    ASSERT_EQ(hold.size(), 20u);
    EXPECT_EQ(hold.back(), Light(cv::Point(2, 2)));

    // Marks the oldest entry, since among equal lights its removal would not show at the front.
    hold.front() = cv::Point(9, 9);
    EXPECT_TRUE(track::setHold(20, hold, std::nullopt));
    ASSERT_EQ(hold.size(), 20u);
    EXPECT_EQ(hold.front(), Light(cv::Point(1, 1)));
    EXPECT_EQ(hold.back(), std::nullopt);
}

struct StillCase {
    const char* name;
    Hold hold;
    bool still;
};

TEST(HoldWindow, OnlyAFullWindowOfCloseLightsIsStill) {
    Hold farthestFive = window(20, {100, 100});
    // Offsets of 3 and 4 make a distance of exactly 5, which already counts as moved.
    farthestFive[7] = cv::Point(103, 104);
    Hold farthestUnderFive = window(20, {100, 100});
    farthestUnderFive[7] = cv::Point(103, 103);
    Hold oneDark = window(20, {100, 100});
    oneDark[12] = std::nullopt;
    Hold spreadInside = window(20, {100, 100});
    // These lie 2 and 3 from the other lights but 5 from each other, so comparing only with the
    // first or last entry would miss them.
    spreadInside[3] = cv::Point(102, 100);
    spreadInside[15] = cv::Point(97, 100);

    const std::vector<StillCase> cases = {
        {"19 equal lights", window(19, {100, 100}), false},
        {"20 equal lights", window(20, {100, 100}), true},
        {"farthest two exactly 5 apart", farthestFive, false},
        {"farthest two about 4.24 apart", farthestUnderFive, true},
        {"one frame without light", oneDark, false},
        {"5 apart between two inner entries", spreadInside, false},
    };
    for (const StillCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A still window is emptied by the call, so a copy is passed and the case keeps the
        // entries to compare with.
        Hold hold = c.hold;
        EXPECT_EQ(track::getHold(hold), c.still);
        if (c.still)
            EXPECT_TRUE(hold.empty());
        else
            EXPECT_EQ(hold, c.hold);
    }
}

}  // namespace
