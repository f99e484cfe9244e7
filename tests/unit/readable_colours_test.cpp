// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QColor>
#include <algorithm>
#include <cmath>

#include "gui/mainwin.h"
#include "gui/palette.h"

namespace {

// Relative luminance and contrast ratio as the web's accessibility
// guidelines define them.
double luminance(const QString& colour) {
    const QColor c(colour);
    // Undoes the sRGB curve for one channel between 0 and 1, with a straight line near black.
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QString& a, const QString& b) {
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
    // give 1, and black on white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ReadableColours, EveryTextMeetsTheContrastForSmallText) {
    for (const store::Theme theme : {store::Theme::dark, store::Theme::light}) {
        const gui::Palette colour = gui::paletteFor(theme);
        SCOPED_TRACE(theme == store::Theme::dark ? "dark" : "light");
        EXPECT_GE(contrast(colour.c, colour.p), 4.5) << "the credit and the version in the footer";
        EXPECT_GE(contrast(colour.t, colour.p), 4.5) << "the sidebar";
        EXPECT_GE(contrast(colour.t, colour.s), 4.5) << "the pages";
    }
}

TEST(WindowTitle, NamesTheConfigurationFolderOnlyWhenItIsNotTheUsualOne) {
    EXPECT_EQ(gui::windowTitleFor("/home/ann/.config/corvana", "/home/ann/.config/corvana"), "Corvana");
    // A trailing slash does not make it another folder. Without that rule the title would name the
    // usual folder for no reason.
    EXPECT_EQ(gui::windowTitleFor("/home/ann/.config/corvana/", "/home/ann/.config/corvana"), "Corvana");
    EXPECT_EQ(gui::windowTitleFor("/media/stick/corvana", "/home/ann/.config/corvana"),
              "Corvana (/media/stick/corvana)");
}

}  // namespace
