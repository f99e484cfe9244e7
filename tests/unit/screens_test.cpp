// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "base/failure.h"
#include "platform/screens.h"
#include "support/failure_of.h"
#include "vision/run_choices.h"

namespace {

// Checks how monitors are put into words and which rectangle of the desktop a run works on, both
// against this one desk. Left and top are measured from the primary monitor at 0,0, so DP-2 at
// -1920 ends where eDP-1 begins, and DP-3 starts at its lower edge, 720. The tests address the
// monitors by index and expect their names in this order.
const std::vector<platform::ScreenInfo> desk = {
    {"eDP-1", 0, 0, 1280, 720, true},
    {"HDMI-1", 1280, 0, 1024, 768, false},
    {"DP-2", -1920, 0, 1920, 1080, false},
    {"DP-3", 0, 720, 800, 600, false},
};

TEST(Screens, NamesEachMonitorBySizeAndPlaceAgainstThePrimary) {
    const char* expected[] = {"eDP-1 \u2014 1280 \u00d7 720, primary", "HDMI-1 \u2014 1024 \u00d7 768, right of eDP-1",
                              "DP-2 \u2014 1920 \u00d7 1080, left of eDP-1", "DP-3 \u2014 800 \u00d7 600, below eDP-1"};
    // describeScreen needs the whole desk as well, since a place is worded relative to the
    // primary. expected runs parallel to desk, so a monitor added there needs its text here.
    for (std::size_t i = 0; i < desk.size(); ++i) EXPECT_EQ(platform::describeScreen(desk[i], desk), expected[i]);
    EXPECT_EQ(platform::screenLine(desk[0]), "eDP-1 1280x720 at 0,0 primary");
    EXPECT_EQ(platform::screenLine(desk[2]), "DP-2 1920x1080 at -1920,0");
    EXPECT_EQ(platform::screenNames(desk), "eDP-1, HDMI-1, DP-2, DP-3");
    EXPECT_EQ(platform::screenNames({}), "none");
}

TEST(ScreenForRun, PutsTheWorkingSquareOnTheChosenMonitor) {
    // The saved size equals that of eDP-1 only. The HDMI-1 cases can thus tell the saved 1280 x
    // 720 from the monitor's own 1024 x 768.
    store::Settings settings = store::defaultSettings(1280, 720);
    const struct {
        const char* saved;
        const char* forThisStart;  // --screen or CORVANA_SCREEN
        store::Resolution expected;
    } cases[] = {
        {"", "", {1280, 720, 0, 0}},                 // as before monitors could be chosen
        {"HDMI-1", "", {1280, 720, 1280, 0}},        // the settings' size, at the monitor
        {"", "HDMI-1", {1024, 768, 1280, 0}},        // --screen: the whole monitor
        {"eDP-1", "DP-2", {1920, 1080, -1920, 0}},   // --screen wins for this start
    };
    for (const auto& c : cases) {
        settings.screen = c.saved;
        const store::Resolution area = vision::screenForRun(settings, desk, {"", "xtest", c.forThisStart});
        // As vectors, a mismatch prints all four numbers: width, height, left, top.
        EXPECT_EQ(std::vector<int>({area.width, area.height, area.left, area.top}),
                  std::vector<int>({c.expected.width, c.expected.height, c.expected.left, c.expected.top}))
            << c.saved << " / " << c.forThisStart;
    }
}

TEST(ScreenForRun, AMonitorThatIsNotConnectedIsNamedWithTheOnesThatAre) {
    store::Settings settings = store::defaultSettings(1280, 720);
    settings.screen = "VGA-9";
    // With no monitor given for this start, the saved name decides, and it is not on the desk.
    const std::string failure = failureOf([&] { vision::screenForRun(settings, desk, {"", "xtest", ""}); });
    EXPECT_NE(failure.find("The monitor \"VGA-9\""), std::string::npos) << failure;
    EXPECT_NE(failure.find("eDP-1, HDMI-1, DP-2, DP-3"), std::string::npos) << failure;
}

}  // namespace
