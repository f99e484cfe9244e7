// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibrate/corner_picking.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <opencv2/core.hpp>
#include <opencv2/highgui.hpp>
#include <optional>

#include "calibrate/mask.h"
#include "highgui/keys.h"
#include "support/calibration_fixture.h"
#include "support/calibration_run.h"
#include "support/highgui_window.h"
#include "support/scripted_camera.h"
#include "support/typed_keys.h"

namespace {

// In click order: top left, top right, bottom left, bottom right. The tests compare saved points
// with this list element by element, so the order counts as well as the positions. Each point lies
// inside the 640 x 480 picture below.
const store::Corners clicked = {{100, 80}, {540, 90}, {90, 400}, {550, 410}};
const char* const window = "Calibration";

cv::Mat cameraPicture() { return cv::Mat(480, 640, CV_8UC3, cv::Scalar(90, 60, 30)); }

// Joins two scripts into one, the steps of b after those of a. C++ does not fix which operand of +
// is evaluated first, so an expression should hold at most one clickCorners call, since each call
// moves the shared echo count on.
std::deque<Step> operator+(std::deque<Step> a, const std::deque<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The output expected for these corners, one line each in click order: {100, 80} gives "[100, 80]"
// and a line break. No corners give an empty text.
std::string echo(const store::Corners& corners) {
    std::string text;
    for (const cv::Point& p : corners)
        text += "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]\n";
    return text;
}

class CornerPicking : public CalibrationFixture {
protected:
    // Clicks each corner in the real window and waits until the program has
    // echoed it, which it does once it holds the corner.
    std::deque<Step> clickCorners(const store::Corners& corners) {
        std::deque<Step> steps;
        for (const cv::Point& p : corners) {
            steps.push_back(clickPicture(window, p));
            // The number is fixed while the script is built and captured by value, because the
            // member moves on before any step runs. The count runs across calls: three corners
            // followed by four wait for 1 to 3 and then 4 to 7, which fits because a reset takes
            // no echo back.
            const size_t echoes = ++clicksEchoed;
            steps.push_back(waitUntil([this, echoes] { return echoedCorners() == echoes; }));
        }
        return steps;
    }
    // Corners scripted so far in this test, not corners held. The fixture is built anew for each
    // test, so it starts at zero.
    size_t clicksEchoed = 0;

    // Plays the steps against one camera showing the plain picture and returns once the
    // calibration has ended. The result is empty when no profile came of it. frameLimit is how
    // many frames the camera gives before its reads fail, which also ends a script whose wait is
    // never met.
    std::optional<store::Calibration> run(std::deque<Step> steps, int frameLimit = 3000) {
        // The first frames raise the window; clicks go in once it has settled.
        steps.push_front(pause(5));
        // A fresh log for each run, shared with the camera, so that the release count covers this
        // run alone.
        log = std::make_shared<CameraLog>();
        outcome = calibrateUntilEnd(scriptedCameras({{cameraPicture(), std::move(steps), frameLimit}}, log));
        return outcome.calibration;
    }
    // Kept whole because run() returns only the calibration, while a test may also need the reason
    // and the failure text.
    calibrate::CalibrationOutcome outcome;
    std::shared_ptr<CameraLog> log;
};

TEST_F(CornerPicking, FifthClickAddsNothingAndEchoesNothing) {
    // The fifth click has no echo to wait for, so a plain pause gives a wrong one time to appear
    // before ESC (27) ends the run.
    const auto result =
        run(clickCorners(clicked) +
            std::deque<Step>{clickPicture(window, {320, 240}), pause(30), pressKey(27)});
    EXPECT_FALSE(result);
    EXPECT_EQ(out.str(), echo(clicked));
}

TEST_F(CornerPicking, ResetThenFourNewCornersEchoesAllSevenAndKeepsTheNewFour) {
    const store::Corners first = {{10, 10}, {20, 20}, {30, 30}};
    answers["Save Profile"] = true;
    // Built one after the other: each click waits for the echoes so far.
    std::deque<Step> steps = clickCorners(first) + std::deque<Step>{pressKey(114), pause(2)};
    // Key 114 is 'r' and 13 is Enter. The new corners must come after the reset has been handled,
    // or they would be thrown away with the old ones.
    steps = steps + clickCorners(clicked) + std::deque<Step>{pressKey(13)};
    const auto result = run(std::move(steps));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->points, clicked);
    EXPECT_EQ(out.str(), echo(first) + echo(clicked));
}

// A key whose condition does not hold changes nothing and picking goes on;
// keys are told apart by their low eight bits. How many corners the key left
// shows in what it takes to hand over: topping them up to four and pressing
// Enter does, while one corner short it does not.
struct KeyCase {
    const char* name;
    // How many corners, from the front of the clicked list, are set before the key is pressed.
    size_t cornersBefore;
    int key;
    // Read only in rows that do not hand over. There it must be at most three, as it marks the
    // start of a range that ends at the third corner.
    size_t cornersAfter;
    bool handsOver;
};
// Lets GoogleTest print the row's name in its messages in place of the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class CornerKeys : public CornerPicking, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(CornerKeys, ActOnlyUnderTheirCondition) {
    const KeyCase c = GetParam();
    const store::Corners before(clicked.begin(), clicked.begin() + c.cornersBefore);
    // Saving is declined, so every row ends without a result; whether picking handed over is
    // judged by the masking question alone.
    answers["Save Profile"] = false;
    std::deque<Step> steps = clickCorners(before) + std::deque<Step>{pressKey(c.key), pause(5)};
    // In a row that hands over, the tested key is the last step, so the question checked at the
    // end can only come from that key. The flag matters for the other rows, where the script sets
    // it.
    bool handedOverEarly = c.handsOver;
    if (!c.handsOver) {
        // Topped up to one corner short of four, Enter must not hand over;
        // with the last corner it must.
        const store::Corners oneShort(clicked.begin() + c.cornersAfter, clicked.begin() + 3);
        // With 'r' after two corners none are left, so three are clicked and Enter must ask
        // nothing. Had the two stayed, the set would be full after two more and the echo of the
        // third would never come. With 'R' the two stay and only the third is added.
        steps = steps + clickCorners(oneShort) +
                std::deque<Step>{pressKey(13), pause(5),
                                 act([&] { handedOverEarly = asked("Select a masking method"); })};
        steps = steps + clickCorners({clicked[3]}) + std::deque<Step>{pressKey(13)};
    }
    const auto result = run(std::move(steps));
    EXPECT_FALSE(result);
    EXPECT_EQ(handedOverEarly, c.handsOver);
    EXPECT_TRUE(asked("Select a masking method"));
    EXPECT_EQ(log->released, 1);
}

// The row with modifier bits sends 0x10000 | 114 = 65650, whose low eight bits are 114 again, so
// it must reset just as the plain key does.
INSTANTIATE_TEST_SUITE_P(Calibration, CornerKeys,
                         ::testing::Values(KeyCase{"EnterWithThreeCorners", 3, 13, 3, false},
                                           KeyCase{"ResetWithNoCorner", 0, 114, 0, false},
                                           KeyCase{"UpperCaseR", 2, 82, 2, false},
                                           KeyCase{"LowerCaseR", 2, 114, 0, false},
                                           KeyCase{"ResetWithModifierBits", 2, 0x10000 | 114, 0,
                                                   false},
                                           KeyCase{"EnterWithFourCorners", 4, 13, 4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CornerPicking, EscWithModifierBitsAborts) {
    const auto result = run(clickCorners({{5, 5}}) + std::deque<Step>{pressKey(0x10000 | 27)});
    EXPECT_FALSE(result);
    EXPECT_EQ(log->released, 1);
    EXPECT_EQ(highguiWindow(window), nullptr);
}

// Each way a calibration ends: what it returns, whether the profile question
// came, and that the camera is released once and every window is gone.
struct EndingCase {
    const char* name;
    bool automatic;
    // Keys for the manual mask, one for each pass of its loop; -1 stands for a pass without a key.
    // Empty where the mask is automatic.
    std::deque<int> maskKeys;
    // The answer ready for the profile question; it has no effect in a row where the question
    // never comes.
    bool save;
    bool saveAsked;
    // The mask bounds the result must carry, or nothing when the calibration must return no
    // result.
    std::optional<store::MaskParams> bounds;
};
void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class CalibrationEndings : public CornerPicking,
                           public ::testing::WithParamInterface<EndingCase> {};

TEST_P(CalibrationEndings, ReleaseTheCameraAndCloseEveryWindow) {
    const EndingCase c = GetParam();
    answers["Select a masking method"] = c.automatic;
    answers["Save Profile"] = c.save;
    const auto result =
        run(clickCorners(clicked) +
            std::deque<Step>{pressKey(13), act([&] { typedKeys().type(c.maskKeys); })});
    // Fatal on a mismatch, because the block below reads the expected bounds whenever there is a
    // result.
    ASSERT_EQ(result.has_value(), c.bounds.has_value());
    if (result) {
        EXPECT_EQ(result->points, clicked);
        EXPECT_EQ(result->maskparams, *c.bounds);
    }
    EXPECT_EQ(asked("Save Profile"), c.saveAsked);
    EXPECT_EQ(log->released, 1);
    for (const char* name : {"Calibration", "Create Mask", "Windows"})
        EXPECT_EQ(highguiWindow(name), nullptr) << name;
}

const store::MaskParams automatic{{100, 50, 20}, {130, 255, 255}};
// What a manual mask yields when Enter is its only key and nothing was adjusted.
const store::MaskParams wideOpen{{0, 0, 0}, {179, 255, 255}};

INSTANTIATE_TEST_SUITE_P(
    Calibration, CalibrationEndings,
    ::testing::Values(EndingCase{"AutomaticSaved", true, {}, true, true, automatic},
                      EndingCase{"AutomaticNotSaved", true, {}, false, true, std::nullopt},
                      EndingCase{"ManualSaved", false, {13}, true, true, wideOpen},
                      EndingCase{"ManualSavedInTheThirdPass", false, {-1, -1, 13}, true, true, wideOpen},
                      EndingCase{"EscInManualMask", false, {-1, 27}, true, false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The camera's own box follows, as at START: the failure names it.
TEST_F(CornerPicking, NoFirstFrameShowsOnlyTheInstructions) {
    // A limit of zero makes the very first read fail, so no step of the script matters.
    EXPECT_FALSE(run({}, 0));
    EXPECT_EQ(outcome.why, calibrate::NoProfile::failed);
    EXPECT_NE(outcome.failure.find("camera device 0 gave no picture"), std::string::npos) << outcome.failure;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Select points");
    EXPECT_EQ(boxes[0].text,
              "To calibrate, please select the corners of your screen \n\nPress 'ENTER' to save "
              "config or 'R' to reset points\n\nPress 'A' to find the screen automatically\n\n"
              "Press 'ESC' to give up the calibration");
    EXPECT_EQ(boxes[0].kind, shell::BoxKind::information);
    EXPECT_EQ(log->released, 1);
    EXPECT_EQ(highguiWindow(window), nullptr);
}

TEST_F(CornerPicking, FailedReadWhilePickingAborts) {
    // The camera gives five frames and then fails. No key is scripted, so only the failed read can
    // end this run.
    const auto result = run({}, 5);
    EXPECT_FALSE(result);
    EXPECT_EQ(log->released, 1);
    EXPECT_EQ(highguiWindow(window), nullptr);
    EXPECT_FALSE(asked("Select a masking method"));
}

TEST_F(CornerPicking, ClosedWindowComesBackWithItsCorners) {
    const store::Corners firstTwo(clicked.begin(), clicked.begin() + 2);
    const store::Corners lastTwo(clicked.begin() + 2, clicked.end());
    // The later waits are numbered by hand: two corners were echoed before the window closed, so
    // the next two bring the total to 3 and 4. A second clickCorners call in this expression might
    // be evaluated first and take the numbers 1 and 2.
    const auto result =
        run(clickCorners(firstTwo) +
            std::deque<Step>{act([] { highguiWindow(window)->close(); }),
                             waitUntil([] { return highguiShown(window); }), pause(5)} +
            std::deque<Step>{clickPicture(window, lastTwo[0]),
                             waitUntil([this] { return echoedCorners() == 3; }),
                             clickPicture(window, lastTwo[1]),
                             waitUntil([this] { return echoedCorners() == 4; }), pressKey(13)});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->points, clicked);
    // Four lines and no more: the window's return must not echo the first two corners again.
    EXPECT_EQ(out.str(), echo(clicked));
}

// The outline, read from the pixels of the drawn frame.
struct OutlineCase {
    const char* name;
    store::Corners corners;
    // Pixels a line must cross, here the middles of the expected sides.
    std::vector<cv::Point> green;
    // Pixels that must stay untouched, chosen on the diagonals where a wrong line would run.
    std::vector<cv::Point> black;
};
void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }

class CornerOutline : public CalibrationFixture,
                      public ::testing::WithParamInterface<OutlineCase> {};

TEST_P(CornerOutline, JoinsEachCornerToItsTwoNearest) {
    const OutlineCase c = GetParam();
    store::Corners points;
    // Calls the mouse handler directly, with the list as its user data, so no camera or event loop
    // is needed.
    for (const cv::Point& p : c.corners) calibrate::click(cv::EVENT_LBUTTONDOWN, p.x, p.y, 0, &points);
    cv::Mat frame(200, 200, CV_8UC3, cv::Scalar::all(0));
    calibrate::displayPoints(frame, points);
    for (const cv::Point& p : c.green)
        EXPECT_EQ(frame.at<cv::Vec3b>(p), cv::Vec3b(0, 255, 0)) << "no line at " << p;
    for (const cv::Point& p : c.black)
        EXPECT_EQ(frame.at<cv::Vec3b>(p), cv::Vec3b(0, 0, 0)) << "a line at " << p;
    // Looked at three pixels across and down from the corner, beside the lines, which in these
    // cases run straight along x or y. Colours are in blue, green, red order, so this is red.
    for (const cv::Point& p : c.corners)
        EXPECT_EQ(frame.at<cv::Vec3b>(p + cv::Point(3, 3)), cv::Vec3b(0, 0, 255))
            << "no dot at " << p;
    EXPECT_TRUE(highguiShown(window));
}

// In the square, corner (0, 0) is 100 from two corners and about 141 from the one opposite, so the
// diagonal is left out. In the rectangle the distances are 50, 100 and about 112, with the same
// outcome.
INSTANTIATE_TEST_SUITE_P(
    Calibration, CornerOutline,
    ::testing::Values(OutlineCase{"Square",
                                  {{0, 0}, {100, 0}, {0, 100}, {100, 100}},
                                  {{50, 0}, {0, 50}, {100, 50}, {50, 100}},
                                  {{50, 50}, {25, 25}, {75, 25}}},
                      OutlineCase{"Rectangle",
                                  {{0, 0}, {100, 0}, {0, 50}, {100, 50}},
                                  {{50, 0}, {0, 25}, {100, 25}, {50, 50}},
                                  {{50, 25}, {20, 10}, {80, 10}}},
                      // Two corners on one pixel are each other's nearest; of the two
                      // corners equally far from them, the one clicked first is joined.
                      OutlineCase{"TwoCornersOnOnePixel",
                                  {{20, 20}, {20, 20}, {120, 20}, {20, 120}},
                                  {{70, 20}, {20, 70}},
                                  {{70, 70}, {60, 80}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CornerPicking, ThreeCornersGetDotsButNoOutline) {
    store::Corners points;
    for (const cv::Point& p : {cv::Point(20, 20), cv::Point(120, 20), cv::Point(20, 120)})
        calibrate::click(cv::EVENT_LBUTTONDOWN, p.x, p.y, 0, &points);
    // The right button must add no corner; the size and the echoed text below both show it.
    calibrate::click(cv::EVENT_RBUTTONDOWN, 60, 60, 0, &points);
    cv::Mat frame(200, 200, CV_8UC3, cv::Scalar::all(0));
    calibrate::displayPoints(frame, points);
    EXPECT_EQ(points.size(), 3u);
    // Given as row and column, so this is x 70, y 20, midway between the first two corners, where
    // an outline would pass.
    EXPECT_EQ(frame.at<cv::Vec3b>(20, 70), cv::Vec3b(0, 0, 0));
    EXPECT_EQ(frame.at<cv::Vec3b>(23, 23), cv::Vec3b(0, 0, 255));
    EXPECT_EQ(out.str(), "[20, 20]\n[120, 20]\n[20, 120]\n");
}

}  // namespace
