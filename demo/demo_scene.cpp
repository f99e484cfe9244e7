// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo/demo_scene.h"

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>

#include <opencv2/imgproc.hpp>

#include "calibrate/mask.h"
#include "demo/light_scene.h"
#include "store/settings.h"

namespace demo {
namespace {

// Draws a synthetic camera stream and writes it out together with the configuration for replaying
// it. A frame number becomes a position on the display, a perspective transform carries that into
// camera pixels, and the light is painted there over a freshly drawn room and display. The same
// four corners shape both the picture and the saved profile, so the two agree.
constexpr double pi = 3.14159265358979323846;
constexpr int framesPerLoop = 180;

// The camera sees the display's right edge nearer, so taller, than its left.
const std::vector<cv::Point2f> displayQuad = {{96, 78}, {566, 52}, {584, 430}, {78, 402}};

cv::Point2f toCamera(cv::Point2d onDisplay) {
    // Listed in the same order as displayQuad, since the transform pairs the points by index.
    const std::vector<cv::Point2f> unit = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    static const cv::Mat displayToCamera = cv::getPerspectiveTransform(unit, displayQuad);
    std::vector<cv::Point2f> point = {cv::Point2f(onDisplay)}, seen;
    cv::perspectiveTransform(point, seen, displayToCamera);
    return seen[0];
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Flushing here brings out a failed open as well as a failed write; the destructor would drop
    // the error silently.
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace

store::Corners displayCorners() {
    store::Corners corners;
    for (const cv::Point2f& corner : displayQuad) corners.emplace_back(cvRound(corner.x), cvRound(corner.y));
    return corners;
}

cv::Point2d lightOnDisplay(int frame) {
    // Frame 45 gives a quarter turn: x is 0.5 + 0.34 = 0.84 and y is 0.5, as the doubled angle has
    // sine 0.
    const double turn = 2 * pi * (frame % framesPerLoop) / framesPerLoop;
    return {0.5 + 0.34 * std::sin(turn), 0.5 + 0.3 * std::sin(2 * turn)};
}

void drawFrame(int frame, cv::Mat& picture) {
    picture.create(cameraSize, CV_8UC3);
    picture.setTo(cv::Scalar(28, 30, 34));  // the room, lit warm
    std::vector<cv::Point> outline;
    for (const cv::Point2f& corner : displayQuad) outline.emplace_back(cvRound(corner.x), cvRound(corner.y));
    cv::polylines(picture, outline, true, cv::Scalar(12, 12, 12), 14, cv::LINE_AA);  // the bezel
    // Filled after the outline, which straddles the edge: the fill covers its inner half and
    // leaves the outer half as the bezel.
    cv::fillConvexPoly(picture, outline, cv::Scalar(70, 66, 64), cv::LINE_AA);       // a grey desktop
    const cv::Point2f light = toCamera(lightOnDisplay(frame));
    drawLight(picture, cv::Point(cvRound(light.x), cvRound(light.y)));
}

void writeDemo(const std::string& folder) {
    const std::string config = folder + "/config";
    mkdir(folder.c_str(), 0755);
    mkdir(config.c_str(), 0755);
    cv::VideoWriter recording = openRecording(folder + "/recording.avi", cameraSize);
    cv::Mat picture;
    for (int frame = 0; frame < frameCount; ++frame) {
        drawFrame(frame, picture);
        recording.write(picture);
    }
    store::Settings settings = store::defaultSettings(1920, 1080);
    settings.startup = true;
    writeText(config + "/settings.txt", store::settingsText(settings));
    writeText(config + "/profile.txt", store::profileText(displayCorners(), calibrate::automaticMaskParams()));
}

}  // namespace demo
