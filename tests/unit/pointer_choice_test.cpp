// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/pointer_choice.h"
#include "base/failure.h"

using platform::PointerBackEnd;

namespace {

// Checks how the pointer back end is chosen, by handing choosePointer made-up values instead of
// the process's real environment. One table pairs three environment strings and a command line
// value with the back end that must come back. A second table holds names that must be refused
// with base::Failure, and looks in its message for the option or variable the bad name came from.
// The rows do not depend on each other, so either table can grow without touching the rest.
struct ChoiceCase {
    const char* sessionType;
    const char* waylandDisplay;
    const char* pointerSetting;
    const char* commandLine;
    PointerBackEnd expected;
};

TEST(PointerChoice, SessionTypeThenWaylandSocketThenOverrides) {
    const PointerBackEnd x = PointerBackEnd::xtest, p = PointerBackEnd::portal;
    const ChoiceCase cases[] = {
        {"wayland", "", "", "", p},
        {"wayland", "wayland-0", "", "", p},
        {"x11", "", "", "", x},
        {"x11", "wayland-0", "", "", x},  // an X11 session that happens to see a compositor socket
        {"", "wayland-0", "", "", p},
        {"", "", "", "", x},
        {"tty", "wayland-0", "", "", x},
        {"wayland", "", "xtest", "", x},
        {"x11", "", "portal", "", p},
        {"x11", "", "", "portal", p},
        {"wayland", "", "", "xtest", x},
        {"x11", "", "xtest", "portal", p},  // the command line wins over the variable
        {"wayland", "", "portal", "xtest", x},
    };
    for (const ChoiceCase& c : cases) {
        const platform::PointerEnvironment environment{c.sessionType, c.waylandDisplay, c.pointerSetting};
        EXPECT_EQ(platform::choosePointer(environment, c.commandLine), c.expected)
            << "XDG_SESSION_TYPE=" << c.sessionType << " WAYLAND_DISPLAY=" << c.waylandDisplay
            << " CORVANA_POINTER=" << c.pointerSetting << " --pointer " << c.commandLine;
    }
}

TEST(PointerChoice, UnknownNamesAreRefusedWithTheirSource) {
    const struct {
        const char* pointerSetting;
        const char* commandLine;
        const char* named;
    } cases[] = {
        {"", "XTest", "--pointer"},
        {"", "libei", "--pointer"},
        {"mouse", "", "CORVANA_POINTER"},
        {"mouse", "xtest", nullptr},  // a valid command line never reads the variable
    };
    for (const auto& c : cases) {
        const platform::PointerEnvironment environment{"wayland", "", c.pointerSetting};
        // A null name marks a row that must be accepted: "mouse" alone would be refused, but
        // "xtest" on the command line settles the choice first.
        if (!c.named) {
            EXPECT_EQ(platform::choosePointer(environment, c.commandLine), PointerBackEnd::xtest);
            continue;
        }
        try {
            platform::choosePointer(environment, c.commandLine);
            // Reached only when nothing was thrown. Without it, a bad name that was quietly
            // accepted would pass the test.
            ADD_FAILURE() << c.commandLine << c.pointerSetting << " was accepted";
        } catch (const base::Failure& failure) {
            EXPECT_NE(std::string(failure.what()).find(c.named), std::string::npos) << failure.what();
        }
    }
}

}  // namespace
