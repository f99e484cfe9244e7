// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screens.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {

// Reads the monitors from Qt as plain ScreenInfo values, looks them up by name and puts them into
// words. The other functions work on the list that listScreens() returns, a snapshot that does not
// follow later changes. Text from describeScreen() is translated for the user, while screenLine()
// and screenNames() give fixed, untranslated text.
std::string size(const ScreenInfo& screen) {
    return std::to_string(screen.width) + " \u00d7 " + std::to_string(screen.height);
}

// Where a monitor lies against another, in the words a user would use.
std::string placeAgainst(const ScreenInfo& screen, const ScreenInfo& other) {
    // Sides are tested before above and below, so a monitor placed diagonally is told by its side:
    // at 1920,1080 against a 1920 x 1080 one at 0,0 it is "right of". Edges that merely touch do
    // not overlap; mirrored monitors fail all four tests.
    if (screen.left >= other.left + other.width) return QCoreApplication::translate("Screens", "right of %1").arg(QString::fromStdString(other.name)).toStdString();
    if (screen.left + screen.width <= other.left) return QCoreApplication::translate("Screens", "left of %1").arg(QString::fromStdString(other.name)).toStdString();
    if (screen.top >= other.top + other.height) return QCoreApplication::translate("Screens", "below %1").arg(QString::fromStdString(other.name)).toStdString();
    if (screen.top + screen.height <= other.top) return QCoreApplication::translate("Screens", "above %1").arg(QString::fromStdString(other.name)).toStdString();
    return QCoreApplication::translate("Screens", "overlapping %1").arg(QString::fromStdString(other.name)).toStdString();
}

}  // namespace

std::vector<ScreenInfo> listScreens() {
    std::vector<ScreenInfo> screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        // Qt keeps a monitor's top-left corner in device pixels and scales
        // only its size, so the size alone is brought back to device pixels.
        const QRect geometry = screen->geometry();
        // A 1280 x 720 geometry at a ratio of 1.5 gives 1920 x 1080; QSize rounds to whole pixels.
        const QSize pixels = geometry.size() * screen->devicePixelRatio();
        screens.push_back({screen->name().toStdString(), geometry.x(), geometry.y(), pixels.width(),
                           pixels.height(), screen == primary});
    }
    return screens;
}

// The name must match exactly; the first match is returned as a copy, so it outlives the list.
std::optional<ScreenInfo> findScreen(const std::vector<ScreenInfo>& screens, const std::string& name) {
    for (const ScreenInfo& screen : screens)
        if (screen.name == name) return screen;
    return std::nullopt;
}

std::string describeScreen(const ScreenInfo& screen, const std::vector<ScreenInfo>& all) {
    std::string text = screen.name + " \u2014 " + size(screen);
    // Returning here keeps the primary monitor from being placed against itself. If the list has
    // no primary, the text ends after the size.
    if (screen.primary) return text + ", " + QCoreApplication::translate("Screens", "primary").toStdString();
    for (const ScreenInfo& other : all)
        if (other.primary) return text + ", " + placeAgainst(screen, other);
    return text;
}

std::string screenLine(const ScreenInfo& screen) {
    return screen.name + " " + std::to_string(screen.width) + "x" + std::to_string(screen.height) + " at " +
           std::to_string(screen.left) + "," + std::to_string(screen.top) + (screen.primary ? " primary" : "");
}

std::string screenNames(const std::vector<ScreenInfo>& screens) {
    std::string names;
    for (const ScreenInfo& screen : screens) names += (names.empty() ? "" : ", ") + screen.name;
    // An empty list gives "none", so a message built from it still has a word there.
    return names.empty() ? "none" : names;
}

}  // namespace platform
