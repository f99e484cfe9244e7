// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <vector>

#include <opencv2/core/mat.hpp>

#include "platform/camera.h"
#include "platform/keys.h"
#include "store/profile.h"
#include "track/light_finder.h"

namespace platform {
class Camera;
}

namespace track {

constexpr const char* cameraViewTitle = "Camera view";

// The share of a picture of that size inside the outline of the corners,
// 0 to 1.
double screenShare(const store::Corners& corners, cv::Size picture);

// "The screen fills 34 % of the camera picture", with advice to move the
// camera closer when the share is under 15 %.
std::string fillLine(double share);

// What the view keeps over its run: every picture of the per-frame path.
struct CameraViewBuffers {
    LightFinder finder;
    cv::Mat toSquare, fromSquare;  // the profile's mapping and its inverse, made at the first frame
    cv::Mat hsv, match, solid, tinted, picture;
    std::vector<cv::Point2f> squarePoint, cameraPoint;
    std::vector<cv::Point> outline;
};

// The view of one camera frame in buffers.picture: the frame, the pixels in
// the profile's colour range tinted, the outline of its corners, the light it
// finds marked, and the frame rate and fill lines. Without a calibration the
// frame is shown with the frame rate and a line saying what is missing.
void drawCameraView(CameraViewBuffers& buffers, const cv::Mat& frame,
                    const std::optional<store::Calibration>& calibration, double framesPerSecond);

enum class ViewEnd { closed, noPicture };

// Shows the camera live in the "Camera view" window until ESC, its close
// button or the camera's end, ESC read from `keys`. Never moves the mouse.
// The camera is let go and the window closed however it ends.
ViewEnd showCameraView(platform::Camera& camera, platform::Keys& keys,
                       const std::optional<store::Calibration>& calibration);

}  // namespace track
