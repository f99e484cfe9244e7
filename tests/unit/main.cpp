// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/seams_reset.h"

// Runs the linked tests with a SeamsReset listener, appended before the run and owned by
// GoogleTest afterwards.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new SeamsReset);
    return RUN_ALL_TESTS();
}
