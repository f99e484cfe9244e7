// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <functional>
#include <memory>

#include <opencv2/core.hpp>

#include "capture/camera.h"
#include "support/fake_camera.h"

// Where a camera stands before a screen: the homography from screen pixels
// to camera-picture pixels, and how the picture is spoiled.
struct CameraView {
    cv::Matx33d homography = cv::Matx33d::eye();
    cv::Size picture{640, 480};
    double noise = 3;    // grey levels, standard deviation
    double blur = 0.8;   // pixels, standard deviation
};

// A view of a screen of `screen` pixels filling a share of the picture drawn
// between `fillFrom` and `fillTo` (less where the tilted screen would not fit),
// turned away by up to `tiltDegrees` about each axis and rolled a little.
CameraView randomView(cv::RNG& rng, cv::Size screen, double fillFrom, double fillTo, double tiltDegrees);

// A view in which the screen lies wholly outside the camera picture.
CameraView viewBeside(cv::Size screen);

// Where the screen's outer edge meets at its corners in the camera picture:
// top left, top right, bottom left, bottom right.
std::array<cv::Point2d, 4> trueCorners(const CameraView& view, cv::Size screen);

cv::Point2d seenAt(const CameraView& view, cv::Point2d screenPoint);

// What the camera sees of a screen showing `screenPicture`: the screen a
// little dimmer than shown, a darker surround, then blur and noise.
cv::Mat renderView(const cv::Mat& screenPicture, const CameraView& view, cv::RNG& rng);

// The same view frame after frame: what does not change from one frame to
// the next is worked out once.
class ViewRenderer {
public:
    ViewRenderer(const CameraView& view, cv::Size screen);
    cv::Mat render(const cv::Mat& screenPicture, cv::RNG& rng);

private:
    CameraView view_;
    cv::Matx33d onto_;
    cv::Mat base_, seen_, seenSmall_, picture_, noise_;
};

// A camera that sees the X server's own screen (the root window, read back
// with XGetImage) through a view: what Corvana shows is what it sees.
class ScreenCamera : public platform::Camera {
public:
    ScreenCamera(CameraView view, std::shared_ptr<CameraLog> log, BeforeRead before = {});
    ~ScreenCamera() override;
    bool read(cv::Mat& frame) override;
    void setControls(const platform::CameraControls& controls) override;
    platform::ControlsAnswer controlsAnswer() const override;
    void release() override;

private:
    cv::Mat grabScreen();

    CameraView view_;
    std::shared_ptr<CameraLog> log_;
    BeforeRead before_;
    cv::RNG rng_{12345};
    std::unique_ptr<ViewRenderer> renderer_;
    cv::Size renderedScreen_;
    void* display_ = nullptr;
    bool released_ = false;
    int served_ = 0;
};
