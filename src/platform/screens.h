// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One monitor of the desktop, in the pixels the mouse is driven in.
struct ScreenInfo {
    std::string name;  // as the display server names its output, "HDMI-1"
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool primary = false;
};

// The monitors Qt knows now, in its order; needs the QGuiApplication.
std::vector<ScreenInfo> listScreens();

std::optional<ScreenInfo> findScreen(const std::vector<ScreenInfo>& screens, const std::string& name);

// How the settings page names a monitor: "HDMI-1 — 1024 × 768, right of
// eDP-1", placed against the primary monitor.
std::string describeScreen(const ScreenInfo& screen, const std::vector<ScreenInfo>& all);

// One line of --list-screens: "HDMI-1 1024x768 at 1280,0" with " primary"
// for the primary monitor.
std::string screenLine(const ScreenInfo& screen);

// "eDP-1, HDMI-1", for a message naming the monitors there are.
std::string screenNames(const std::vector<ScreenInfo>& screens);

}  // namespace platform
