// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <opencv2/imgproc.hpp>

#include "track/camera_view.h"

namespace {

TEST(CameraView, TellsHowMuchOfThePictureTheScreenFills) {
    const struct {
        store::Corners corners;
        const char* line;
    } cases[] = {
        {{{0, 0}, {640, 0}, {0, 480}, {640, 480}}, "The screen fills 100 % of the camera picture"},
        {{{160, 120}, {480, 120}, {160, 360}, {480, 360}}, "The screen fills 25 % of the camera picture"},
        {{{300, 200}, {400, 200}, {300, 300}, {400, 300}},
         "The screen fills 3 % of the camera picture: move the camera closer"},
        // Only what lies inside the picture counts.
        {{{-320, 0}, {320, 0}, {-320, 480}, {320, 480}}, "The screen fills 50 % of the camera picture"},
    };
    for (const auto& c : cases) EXPECT_EQ(track::fillLine(track::screenShare(c.corners, {640, 480})).toStdString(), c.line);
}

// The view's lines are written in Qt's fonts, which need a GUI
// application; the minimal platform needs no display and, unlike the
// offscreen one, frees its screen when the application ends, which the
// sanitizers' leak check would otherwise report.
class CameraViewDrawing : public ::testing::Test {
    int argc_ = 3;
    char name_[11] = "unit_tests", option_[10] = "-platform", platform_[8] = "minimal";
    char* argv_[4] = {name_, option_, platform_, nullptr};
    const QGuiApplication application_{argc_, argv_};
};

// A screen seen at a slant with a blue light on it: the view tints the
// light's pixels and leaves the screen's own alone.
TEST_F(CameraViewDrawing, TintsTheMatchingPixelsAndDrawsOnACopy) {
    cv::Mat frame(480, 640, CV_8UC3, cv::Scalar(30, 30, 30));
    const store::Corners corners = {{150, 90}, {520, 120}, {130, 400}, {540, 380}};
    const std::vector<std::vector<cv::Point>> outline = {{corners[0], corners[1], corners[3], corners[2]}};
    cv::fillPoly(frame, outline, cv::Scalar(200, 200, 200));
    cv::circle(frame, {330, 250}, 9, cv::Scalar(255, 80, 0), cv::FILLED);
    const cv::Mat original = frame.clone();
    const store::Calibration calibration{corners, {{{100, 50, 20}}, {{130, 255, 255}}}};

    track::CameraViewBuffers buffers;
    track::drawCameraView(buffers, frame, calibration, 30);
    EXPECT_EQ(cv::norm(frame, original, cv::NORM_INF), 0) << "the camera frame itself was drawn on";
    EXPECT_GT(cv::countNonZero(buffers.match), 100);
    EXPECT_EQ(buffers.match.at<uchar>(300, 200), 0) << "the screen's grey is not the light's colour";
    EXPECT_NE(buffers.picture.at<cv::Vec3b>(250, 330), original.at<cv::Vec3b>(250, 330));
}

// Where the camera clips, in any channel, the view shows yellow: a white
// core, a blue channel at its top; one step below full stays as it is.
TEST_F(CameraViewDrawing, ShowsThePixelsAtFullBrightness) {
    // Below the lines of text the view writes at the top.
    cv::Mat frame(120, 160, CV_8UC3, cv::Scalar(40, 40, 40));
    frame.at<cv::Vec3b>(70, 10) = {255, 255, 255};
    frame.at<cv::Vec3b>(80, 20) = {255, 90, 30};
    frame.at<cv::Vec3b>(90, 30) = {254, 254, 254};
    track::CameraViewBuffers buffers;
    track::drawCameraView(buffers, frame, std::nullopt, 30);
    const cv::Vec3b yellow(0, 255, 255);
    EXPECT_EQ(buffers.picture.at<cv::Vec3b>(70, 10), yellow);
    EXPECT_EQ(buffers.picture.at<cv::Vec3b>(80, 20), yellow);
    EXPECT_EQ(buffers.picture.at<cv::Vec3b>(90, 30), cv::Vec3b(254, 254, 254));
    EXPECT_EQ(buffers.picture.at<cv::Vec3b>(100, 100), cv::Vec3b(40, 40, 40));
}

}  // namespace
