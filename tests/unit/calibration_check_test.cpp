// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include "calibrate/calibration_check.h"
#include "calibrate/mask_windows.h"


namespace {

// Runs the calibration checks over tables of corner points and colour bounds, then tests the share
// of matched pixels and the placing of the mask windows. The two table tests work alike: a row
// goes to the check, which answers with a sentence or with nothing, and the whole sentence must
// equal the row's text. A row without a text expects no answer. The layout test has no fixed
// positions to compare; it checks conditions that must hold on each listed screen size.
struct CornersCase {
    const char* name;
    store::Corners points;
    const char* problem;  // nullptr: the corners outline a screen
};
// GoogleTest finds this overload through the argument's type and prints the row's name in a
// failure, where it would otherwise dump the bytes of the struct.
void PrintTo(const CornersCase& c, std::ostream* os) { *os << c.name; }

class CornersProblem : public ::testing::TestWithParam<CornersCase> {};

TEST_P(CornersProblem, TellsAScreenFromNoScreen) {
    const CornersCase c = GetParam();
    const auto problem = calibrate::cornersProblem(c.points);
    // The null check has to come first, because a std::string may not be built from a null
    // pointer. In the other branch *problem is evaluated only when the assertion fails, and then
    // problem holds a sentence.
    if (c.problem)
        EXPECT_EQ(problem, std::string(c.problem));
    else
        EXPECT_EQ(problem, std::nullopt) << *problem;
}

// ClickedInAnyOrder is Rectangle reversed and must pass too, so the order of the points may not
// matter. In Crossed and BentInwards one point lies inside the triangle of the other three, as
// (30, 30) does within (0, 0), (100, 0), (0, 100), so no order gives a convex outline. The names
// become parts of test names and must stay unique, without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Calibration, CornersProblem,
    ::testing::Values(
        CornersCase{"Rectangle", {{10, 10}, {600, 12}, {12, 460}, {610, 470}}, nullptr},
        CornersCase{"ClickedInAnyOrder", {{610, 470}, {12, 460}, {600, 12}, {10, 10}}, nullptr},
        CornersCase{"SeenFromTheSide", {{100, 50}, {500, 120}, {90, 430}, {510, 360}}, nullptr},
        CornersCase{"TurnedHalfway", {{50, 0}, {100, 50}, {50, 100}, {0, 50}}, nullptr},
        CornersCase{"ThreeClicks", {{10, 10}, {600, 12}, {12, 460}}, "There are 3 corners, not four."},
        CornersCase{"TwoTheSame", {{10, 10}, {600, 12}, {10, 10}, {610, 470}}, "Two corners are the same point."},
        CornersCase{"ThreeOnALine", {{0, 0}, {100, 0}, {200, 0}, {100, 100}}, "Three corners lie on one line."},
        CornersCase{"AllOnALine", {{0, 0}, {10, 10}, {20, 20}, {30, 30}}, "Three corners lie on one line."},
        CornersCase{"Crossed", {{0, 0}, {100, 0}, {40, 100}, {60, 10}},
                    "The outline of the corners crosses itself or bends inwards."},
        CornersCase{"BentInwards", {{0, 0}, {100, 0}, {0, 100}, {30, 30}},
                    "The outline of the corners crosses itself or bends inwards."}),
    [](const auto& info) { return std::string(info.param.name); });

struct BoundsCase {
    const char* name;
    store::MaskParams bounds;
    const char* problem;
};
void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.name; }

class BoundsProblem : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(BoundsProblem, NamesTheBoundThatCannotWork) {
    const BoundsCase c = GetParam();
    const auto problem = calibrate::boundsProblem(c.bounds);
    if (c.problem)
        EXPECT_EQ(problem, std::string(c.problem));
    else
        EXPECT_EQ(problem, std::nullopt) << *problem;
}

// Only hue may have its lower bound above the upper one: 170 to 8 runs through 179 and 0, since
// hue is a circle, while S from 200 to 100 is empty. Equal bounds still match one value. Hue ends
// at 179 because OpenCV stores it in 8 bits as half the degrees.
INSTANTIATE_TEST_SUITE_P(
    Calibration, BoundsProblem,
    ::testing::Values(
        BoundsCase{"Automatic", {{100, 50, 20}, {130, 255, 255}}, nullptr},
        BoundsCase{"WideOpen", {{0, 0, 0}, {179, 255, 255}}, nullptr},
        BoundsCase{"OneValueEachChannel", {{7, 7, 7}, {7, 7, 7}}, nullptr},
        BoundsCase{"LowerSAboveUpper", {{0, 200, 0}, {179, 100, 255}},
                   "The lower S bound (200) lies above the upper S bound (100), so the colour range matches nothing."},
        BoundsCase{"HueThroughZero", {{170, 100, 100}, {8, 255, 255}}, nullptr},
        BoundsCase{"LowerHueBeyondRange", {{180, 0, 0}, {179, 255, 255}}, "The lower H bound is 180, outside 0 to 179."},
        BoundsCase{"UpperHueBeyondRange", {{0, 0, 0}, {255, 255, 255}}, "The upper H bound is 255, outside 0 to 179."},
        BoundsCase{"NegativeV", {{0, 0, -1}, {179, 255, 255}}, "The lower V bound is -1, outside 0 to 255."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MatchedShare, CountsTheSetPixels) {
    cv::Mat mask(100, 100, CV_8UC1, cv::Scalar(0));
    EXPECT_EQ(calibrate::matchedShare(mask), 0.0);
    mask(cv::Rect(0, 0, 10, 37)).setTo(255);
    // 10 x 37 = 370 set pixels of 100 x 100 = 10000 give 0.037, a fraction and not a percentage.
    EXPECT_DOUBLE_EQ(calibrate::matchedShare(mask), 0.037);
    // A mask without pixels has to give 0, not the result of dividing by a zero area.
    EXPECT_EQ(calibrate::matchedShare(cv::Mat()), 0.0);
}

// The screens of common laptops and desktops, available area without panels.
class MaskLayout : public ::testing::TestWithParam<cv::Rect> {};

TEST_P(MaskLayout, PreviewLiesBesideTheTrackbarsAndOnScreen) {
    const cv::Rect available = GetParam();
    const int trackbarsWidth = 480;
    const calibrate::MaskLayout layout = calibrate::layOutMaskWindows(available, trackbarsWidth);
    // Both rectangles include frameReserve, so the windows must stay apart with their frames
    // counted, not just their contents.
    const cv::Rect trackbars(layout.trackbarsAt, cv::Size(trackbarsWidth, 300) + calibrate::frameReserve);
    const cv::Rect preview(layout.previewAt, cv::Size(layout.previewSide, layout.previewSide) + calibrate::frameReserve);
    EXPECT_TRUE((trackbars & preview).empty());
    // The & of two cv::Rect is their overlap; it equals the preview only when the preview lies
    // wholly inside the available area.
    EXPECT_EQ(preview & available, preview);
    EXPECT_GE(layout.previewSide, 400);
    EXPECT_LE(layout.previewSide, 1000);
}

// The area that starts at y = 27 catches a layout that counts from the screen's corner: a preview
// placed at y = 0 would stick out at the top.
INSTANTIATE_TEST_SUITE_P(Calibration, MaskLayout,
                         ::testing::Values(cv::Rect(0, 0, 1366, 768), cv::Rect(0, 0, 1600, 900),
                                           cv::Rect(0, 27, 1366, 741), cv::Rect(0, 0, 1920, 1080),
                                           cv::Rect(0, 0, 3840, 2160)));

}  // namespace
