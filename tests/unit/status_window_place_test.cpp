// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "track/status_window_place.h"

namespace {

const QSize frame(300, 150);

struct PlaceCase {
    const char* name;
    QRect target;
    std::vector<QRect> screens;  // available areas
    QPoint expected;
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class StatusWindowPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(StatusWindowPlace, FarthestCornerFromTheTrackedArea) {
    const PlaceCase& c = GetParam();
    EXPECT_EQ(track::statusWindowPlace(c.target, c.screens, frame), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatusWindowPlace,
    ::testing::Values(
        // Every corner is as far as the others: the top-right one.
        PlaceCase{"OneScreen", {0, 0, 1920, 1080}, {{0, 0, 1920, 1080}}, {1620, 0}},
        // A panel at the bottom: the top corners lie farther from the centre.
        PlaceCase{"PanelAtTheBottom", {0, 0, 1024, 768}, {{0, 0, 1024, 740}}, {724, 0}},
        // A panel at the top: the bottom corners do.
        PlaceCase{"PanelAtTheTop", {0, 0, 1024, 768}, {{0, 28, 1024, 740}}, {724, 618}},
        // Tracking the left monitor: the far corner of the right one.
        PlaceCase{"SecondMonitorRight", {0, 0, 1280, 720}, {{0, 0, 1280, 720}, {1280, 0, 1024, 768}}, {2004, 618}},
        // Tracking the right monitor: the far corner of the left one.
        PlaceCase{"SecondMonitorLeft", {1280, 0, 1024, 768}, {{0, 0, 1280, 720}, {1280, 0, 1024, 768}}, {0, 0}}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

}  // namespace
