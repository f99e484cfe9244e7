// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/button_guardian.h"
#include "support/button_holder.h"
#include "support/seams_reset.h"

// GUI tests share one QApplication with HighGUI, as the program does.
int main(int argc, char** argv) {
    // This program also plays the program's button guardian and the process
    // that holds the button for the guardian tests.
    if (const auto status = platform::runButtonGuardianIfAsked(argc, argv)) return *status;
    if (const auto status = holdButtonIfAsked(argc, argv)) return *status;
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new SeamsReset);
    return RUN_ALL_TESTS();
}
