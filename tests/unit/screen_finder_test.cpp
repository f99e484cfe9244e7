// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibrate/screen_finder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include <opencv2/imgproc.hpp>

#include "support/screen_camera.h"

namespace {

// Checks calibrate::findScreen on rendered camera pictures. viewsThrough draws a white, a black
// and a marked black screen through one CameraView, and findScreen answers with a ScreenOutline or
// a ScreenProblem. One test measures the outlines of random views against trueCorners; the
// parameterised one expects a particular problem for each awkward view. Pictures, homographies and
// expected corners share this one size, so they all use the same screen pixels.
const cv::Size screen(1920, 1080);

cv::Mat screenShowing(cv::Scalar colour, bool marker = false) {
    cv::Mat picture(screen, CV_8UC3, colour);
    // The marker is the top-left 480 x 270 pixels. The cut-out shares its pixels with picture, so
    // setTo paints into the picture itself.
    if (marker) picture(cv::Rect(0, 0, screen.width / 4, screen.height / 4)).setTo(cv::Scalar::all(255));
    return picture;
}

calibrate::ScreenViews viewsThrough(const CameraView& view, double brightness = 1.0) {
    // The fixed seed makes each call repeatable, and the braces below evaluate the three
    // renderings from left to right.
    cv::RNG rng(99);
    // Only white is scaled: a brightness of 0.12 gives 30.6 of 255, while black stays 0.
    const cv::Scalar white = cv::Scalar::all(255 * brightness);
    return {renderView(screenShowing(white), view, rng), renderView(screenShowing(cv::Scalar::all(0)), view, rng),
            renderView(screenShowing(cv::Scalar::all(0), true), view, rng)};
}

// Ten cameras before the screen, from a fifth to four fifths of the picture
// and turned by up to 30 degrees: every corner within a pixel and a half,
// also once rounded as the profile keeps it, each in its own role.
TEST(ScreenFinder, FindsEveryCornerOfTenTiltedScreensWithinAPixelAndAHalf) {
    cv::RNG rng(2026);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE("view " + std::to_string(i));
        const CameraView view = randomView(rng, screen, 0.2, 0.8, 30);
        const auto found = calibrate::findScreen(viewsThrough(view));
        ASSERT_TRUE(std::holds_alternative<calibrate::ScreenOutline>(found))
            << calibrate::problemText(std::get<calibrate::ScreenProblem>(found));
        const auto outline = std::get<calibrate::ScreenOutline>(found);
        const store::Corners corners = calibrate::cornersOf(outline);
        const auto truth = trueCorners(view, screen);
        for (size_t c = 0; c < 4; ++c) {
            // Corners are compared by index, so the right four points in another order fail too.
            // The rounded ones get half a pixel more room.
            EXPECT_LT(cv::norm(outline[c] - truth[c]), 1.0) << "corner " << c;
            EXPECT_LT(cv::norm(cv::Point2d(corners[c]) - truth[c]), 1.5) << "corner " << c;
        }
    }
}

struct ProblemCase {
    const char* name;
    CameraView view;
    double brightness;
    calibrate::ScreenProblem problem;
};
void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }

class ScreenProblems : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(ScreenProblems, SayWhyTheScreenWasNotFound) {
    const ProblemCase c = GetParam();
    const auto found = calibrate::findScreen(viewsThrough(c.view, c.brightness));
    ASSERT_TRUE(std::holds_alternative<calibrate::ScreenProblem>(found));
    EXPECT_EQ(std::get<calibrate::ScreenProblem>(found), c.problem);
}

CameraView viewOnto(std::vector<cv::Point2f> seen) {
    // Whole numbers are pixel centres, so the screen's outer edges lie half a pixel further out,
    // from -0.5 to 1919.5 and 1079.5.
    const float w = screen.width - 0.5f, h = screen.height - 0.5f;
    CameraView view;
    // The homography maps screen to camera picture. seen must therefore list exactly four points
    // in this order: top left, top right, bottom left, bottom right.
    view.homography = cv::Matx33d(cv::getPerspectiveTransform(
        std::vector<cv::Point2f>{{-0.5f, -0.5f}, {w, -0.5f}, {-0.5f, h}, {w, h}}, seen));
    return view;
}

// viewOnto reads screen, so this constant has to stay below it in the file.
const CameraView upright = viewOnto({{120, 100}, {520, 110}, {110, 330}, {530, 340}});

// Dim reuses upright, a view used at low brightness only. UpsideDown lists the same four points
// backwards, which puts the screen's top left at (530, 340). The last argument makes test names,
// which must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    ScreenFinder, ScreenProblems,
    ::testing::Values(ProblemCase{"Beside", viewBeside(screen), 1.0, calibrate::ScreenProblem::notInPicture},
                      ProblemCase{"CutByTheEdge", viewOnto({{-40, 100}, {400, 100}, {-40, 350}, {400, 350}}), 1.0,
                                  calibrate::ScreenProblem::notInPicture},
                      ProblemCase{"Tiny", viewOnto({{300, 200}, {360, 200}, {300, 234}, {360, 234}}), 1.0,
                                  calibrate::ScreenProblem::tooSmall},
                      ProblemCase{"Dim", upright, 0.12, calibrate::ScreenProblem::tooDark},
                      ProblemCase{"UpsideDown", viewOnto({{530, 340}, {110, 330}, {520, 110}, {120, 100}}), 1.0,
                                  calibrate::ScreenProblem::turned}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
