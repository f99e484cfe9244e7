// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/mouse.h"
#include "base/failure.h"

namespace {

// Without a display the real mouse reports a failure the tracking launcher
// can show, instead of ending the program.
TEST(RealMouseWithoutDisplay, SaysWhichDisplayItCouldNotOpen) {
    const char* saved = std::getenv("DISPLAY");
    const std::string previous = saved ? saved : "";
    setenv("DISPLAY", ":9999", 1);
    try {
        platform::xtestMouse()->move(0, 0);
        ADD_FAILURE() << "a mouse without a display";
    } catch (const base::Failure& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open the X display \":9999\" to move the mouse.");
    }
    if (saved)
        setenv("DISPLAY", previous.c_str(), 1);
    else
        unsetenv("DISPLAY");
}

}  // namespace
