// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/screen_camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <opencv2/imgproc.hpp>

namespace {

// The screen's outer edge in its own pixel coordinates, where pixel centres
// are whole numbers: top left, top right, bottom left, bottom right.
std::vector<cv::Point2f> screenEdge(cv::Size screen) {
    // Turns the X screen, or a given picture, into what a tilted, blurred and noisy camera would
    // see of it. A random view's homography comes from projecting the screen's corners, and
    // ViewRenderer warps screen pictures through it and adds a ground prepared once. ScreenCamera
    // grabs the root window at each read and keeps its renderer while the screen size stays the
    // same. Corners given to homographyOnto must keep screenEdge's order, since they are paired by
    // position.
    const float w = static_cast<float>(screen.width) - 0.5f, h = static_cast<float>(screen.height) - 0.5f;
    return {{-0.5f, -0.5f}, {w, -0.5f}, {-0.5f, h}, {w, h}};
}

cv::Matx33d rotation(double pitch, double yaw, double roll) {
    const cv::Matx33d rx(1, 0, 0, 0, std::cos(pitch), -std::sin(pitch), 0, std::sin(pitch), std::cos(pitch));
    const cv::Matx33d ry(std::cos(yaw), 0, std::sin(yaw), 0, 1, 0, -std::sin(yaw), 0, std::cos(yaw));
    const cv::Matx33d rz(std::cos(roll), -std::sin(roll), 0, std::sin(roll), std::cos(roll), 0, 0, 0, 1);
    // Applied from the right: pitch, then yaw, then roll, so the roll turns the tilted screen
    // about the viewing axis.
    return rz * ry * rx;
}

// The screen's corners seen by a pinhole camera 1 unit away, the screen 1
// unit wide and turned by the rotation.
std::vector<cv::Point2f> projected(cv::Size screen, const cv::Matx33d& turn) {
    const double halfWidth = 0.5, halfHeight = 0.5 * screen.height / screen.width;
    std::vector<cv::Point2f> corners;
    for (const auto& [x, y] : {std::pair{-halfWidth, -halfHeight}, std::pair{halfWidth, -halfHeight},
                               std::pair{-halfWidth, halfHeight}, std::pair{halfWidth, halfHeight}}) {
        // The screen's centre lies 1.5 units ahead, so the left edge of an unturned screen lands
        // at -0.5 / 1.5 = -0.333.
        const cv::Vec3d p = turn * cv::Vec3d(x, y, 0) + cv::Vec3d(0, 0, 1.5);
        corners.emplace_back(static_cast<float>(p[0] / p[2]), static_cast<float>(p[1] / p[2]));
    }
    return corners;
}

cv::Rect2d boxAround(const std::vector<cv::Point2f>& points) {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const auto& p : points) {
        left = std::min(left, double(p.x));
        top = std::min(top, double(p.y));
        right = std::max(right, double(p.x));
        bottom = std::max(bottom, double(p.y));
    }
    return {left, top, right - left, bottom - top};
}

cv::Matx33d homographyOnto(cv::Size screen, const std::vector<cv::Point2f>& seen) {
    return cv::Matx33d(cv::getPerspectiveTransform(screenEdge(screen), seen));
}

}  // namespace

CameraView randomView(cv::RNG& rng, cv::Size screen, double fillFrom, double fillTo, double tiltDegrees) {
    const double toRadians = CV_PI / 180;
    const double tilt = tiltDegrees * toRadians;
    std::vector<cv::Point2f> seen =
        projected(screen, rotation(rng.uniform(-tilt, tilt), rng.uniform(-tilt, tilt), rng.uniform(-8.0, 8.0) * toRadians));
    CameraView view;
    const double pictureArea = view.picture.area();
    // Bottom right comes before bottom left here: contourArea needs the corners in order around
    // the shape, or the outline would cross itself.
    const std::vector<cv::Point2f> outline = {seen[0], seen[1], seen[3], seen[2]};
    // Area grows with the square of the scale, hence the root. An unturned 16:9 screen has an area
    // of 0.25, so filling half of 640 x 480 takes sqrt(153600 / 0.25) = 784, about 523 pixels
    // wide.
    double scale = std::sqrt(rng.uniform(fillFrom, fillTo) * pictureArea / cv::contourArea(outline));
    cv::Rect2d box = boxAround(seen);
    const double margin = 10;
    // Caps the box at 620 x 460 in a 640 x 480 picture, which leaves room for the shift drawn
    // below.
    scale = std::min({scale, (view.picture.width - 2 * margin) / box.width, (view.picture.height - 2 * margin) / box.height});
    for (auto& p : seen) p *= static_cast<float>(scale);
    box = boxAround(seen);
    // A box 400 pixels wide gets its left edge somewhere from 10 to 230; subtracting box.x turns
    // that place into a shift.
    const cv::Point2f shift(static_cast<float>(rng.uniform(margin, view.picture.width - margin - box.width) - box.x),
                            static_cast<float>(rng.uniform(margin, view.picture.height - margin - box.height) - box.y));
    for (auto& p : seen) p += shift;
    view.homography = homographyOnto(screen, seen);
    return view;
}

CameraView viewBeside(cv::Size screen) {
    CameraView view;
    view.homography = homographyOnto(screen, {{700, 100}, {1000, 100}, {700, 300}, {1000, 300}});
    return view;
}

cv::Point2d seenAt(const CameraView& view, cv::Point2d screenPoint) {
    const cv::Vec3d p = view.homography * cv::Vec3d(screenPoint.x, screenPoint.y, 1);
    return {p[0] / p[2], p[1] / p[2]};
}

std::array<cv::Point2d, 4> trueCorners(const CameraView& view, cv::Size screen) {
    const std::vector<cv::Point2f> edge = screenEdge(screen);
    return {seenAt(view, edge[0]), seenAt(view, edge[1]), seenAt(view, edge[2]), seenAt(view, edge[3])};
}

// The matrix in front of the homography leads to the doubled picture. Pixel 0 becomes large pixels
// 0 and 1, whose middle is 0.5, so a centre x goes to 2x + 0.5.
ViewRenderer::ViewRenderer(const CameraView& view, cv::Size screen)
    : view_(view), onto_(cv::Matx33d(2, 0, 0.5, 0, 2, 0.5, 0, 0, 1) * view.homography) {
    // Drawn at twice the size and averaged down, as a camera pixel gathers
    // the light falling on all of it.
    const cv::Size large(view.picture.width * 2, view.picture.height * 2);
    cv::Mat covered, coveredSmall, coverage;
    cv::warpPerspective(cv::Mat(screen, CV_8UC1, cv::Scalar(255)), covered, onto_, large, cv::INTER_LINEAR,
                        cv::BORDER_CONSTANT, cv::Scalar(0));
    // An edge pixel gets the share of it the screen covers, so about half of 255 when half
    // covered.
    cv::resize(covered, coveredSmall, view.picture, 0, 0, cv::INTER_AREA);
    coveredSmall.convertTo(coverage, CV_32F, 1.0 / 255);
    cv::cvtColor(coverage, coverage, cv::COLOR_GRAY2BGR);
    // The screen a little dimmer than shown and lifted off black; around it
    // a darker surround.
    const cv::Scalar lift(25, 25, 25), surround(30, 32, 36);
    // Half-covered pixels mix both: 0.5 * 25 + 0.5 * 30 = 27.5 in blue.
    base_ = coverage.mul(cv::Mat(view.picture, CV_32FC3, lift)) +
            (cv::Scalar::all(1) - coverage).mul(cv::Mat(view.picture, CV_32FC3, surround));
}

cv::Mat ViewRenderer::render(const cv::Mat& screenPicture, cv::RNG& rng) {
    const cv::Size large(view_.picture.width * 2, view_.picture.height * 2);
    cv::warpPerspective(screenPicture, seen_, onto_, large, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
    cv::resize(seen_, seenSmall_, view_.picture, 0, 0, cv::INTER_AREA);
    // With the lift of 25 from base_, white comes out as 0.8 * 255 + 25 = 229 before blur and
    // noise.
    seenSmall_.convertTo(picture_, CV_32FC3, 0.8);
    picture_ += base_;
    cv::GaussianBlur(picture_, picture_, cv::Size(0, 0), view_.blur);
    // Noise comes after the blur, which would otherwise smooth it.
    noise_.create(picture_.size(), CV_32FC3);
    rng.fill(noise_, cv::RNG::NORMAL, 0, view_.noise);
    picture_ += noise_;
    cv::Mat frame;
    // Rounds and clamps to 0..255, as noise can push a value outside.
    picture_.convertTo(frame, CV_8UC3);
    return frame;
}

cv::Mat renderView(const cv::Mat& screenPicture, const CameraView& view, cv::RNG& rng) {
    return ViewRenderer(view, screenPicture.size()).render(screenPicture, rng);
}

ScreenCamera::ScreenCamera(CameraView view, std::shared_ptr<CameraLog> log, BeforeRead before)
    : view_(view), log_(std::move(log)), before_(std::move(before)),
      display_(XOpenDisplay(nullptr)) {
    ++log_->opened;
}

ScreenCamera::~ScreenCamera() {
    if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

cv::Mat ScreenCamera::grabScreen() {
    Display* display = static_cast<Display*>(display_);
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage* image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return {};
    cv::Mat screen;
    // This wraps the image's own memory, so the conversion has to copy it before XDestroyImage
    // frees it.
    cv::cvtColor(cv::Mat(attributes.height, attributes.width, CV_8UC4, image->data, image->bytes_per_line), screen,
                 cv::COLOR_BGRA2BGR);
    XDestroyImage(image);
    return screen;
}

bool ScreenCamera::read(cv::Mat& frame) {
    if (released_ || !display_) return false;
    // Runs before the grab, so what it changes on the screen can show in this very frame.
    if (before_) before_(served_);
    cv::Mat screen = grabScreen();
    if (screen.empty()) return false;
    if (!renderer_ || renderedScreen_ != screen.size()) {
        renderer_ = std::make_unique<ViewRenderer>(view_, screen.size());
        renderedScreen_ = screen.size();
    }
    // rng_ runs on between reads, so the noise differs from frame to frame, while its fixed seed
    // repeats the sequence for each new camera.
    frame = renderer_->render(screen, rng_);
    ++served_;
    ++log_->reads;
    return true;
}

void ScreenCamera::setControls(const platform::CameraControls& controls) {
    log_->exposures.push_back(controls.exposure);
}

// It sees the screen as it is shown, whatever it is set to.
platform::ControlsAnswer ScreenCamera::controlsAnswer() const {
    return {platform::ControlsAnswer::State::answered, {}};
}

void ScreenCamera::release() {
    // Releasing twice counts once in the log.
    if (!released_) ++log_->released;
    released_ = true;
}
