// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track/one_euro.h"

#include <gtest/gtest.h>

#include "support/pointer_motion.h"

namespace {

// The two promises of a steady pointer (steadiness 75 and up): a resting
// light whose position jitters by 1.5 px keeps the pointer within half a
// pixel of where it rests, over ten different jitters, and a light crossing
// the screen at 1,000 px/s is followed within one frame.
class Steadiness : public ::testing::TestWithParam<int> {};

TEST_P(Steadiness, KeepsAStillLightStillAndFollowsAFastOne) {
    const track::OneEuroParams params = track::steadinessParams(GetParam());
    for (unsigned seed = 1; seed <= 10; ++seed) {
        const StillFigures still = stillLight(params, 1.5, 300, seed);
        EXPECT_LT(still.spread, 0.5) << "jitter " << seed;
        EXPECT_LT(still.largestStep, 0.5) << "jitter " << seed;
    }
    const double lag = lagFrames(params, 1000);
    EXPECT_GT(lag, 0.0);
    EXPECT_LT(lag, 1.0);
}

INSTANTIATE_TEST_SUITE_P(OneEuro, Steadiness, ::testing::Values(75, 100));

TEST(OneEuro, PassesTheFirstSampleAndIgnoresATimeThatDoesNotMoveOn) {
    track::OneEuro filter(track::steadinessParams(50));
    EXPECT_EQ(filter.filter(10, 1.0), 10);
    const double next = filter.filter(20, 1.1);
    EXPECT_GT(next, 10);
    EXPECT_LT(next, 20);
    EXPECT_EQ(filter.filter(500, 1.1), next);
    EXPECT_EQ(filter.filter(500, 0.5), next);
    filter.reset();
    EXPECT_EQ(filter.filter(-3, 2.0), -3);
}

TEST(OneEuro, SteadierMeansALowerRestingCutoffAndOutOfRangeIsClamped) {
    EXPECT_GT(track::steadinessParams(0).minCutoff, track::steadinessParams(50).minCutoff);
    EXPECT_GT(track::steadinessParams(50).minCutoff, track::steadinessParams(100).minCutoff);
    EXPECT_EQ(track::steadinessParams(-5).minCutoff, track::steadinessParams(0).minCutoff);
    EXPECT_EQ(track::steadinessParams(900).minCutoff, track::steadinessParams(100).minCutoff);
}

}  // namespace
