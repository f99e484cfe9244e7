// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibrate/corner_picking.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <variant>
#include <opencv2/highgui.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "calibrate/mask.h"
#include "calibrate/screen_finder.h"
#include "calibrate/screen_patterns.h"
#include "calibrate/usable_result.h"
#include "calibrate/warp.h"
#include "base/failure.h"
#include "platform/camera.h"
#include "platform/highgui.h"
#include "platform/keys.h"
#include "sharedmodules/messagebox.h"

namespace calibrate {
namespace {

const char* const window = "Calibration";
constexpr size_t cornerCount = 4;
constexpr int findKey = 'a';

double distance(const cv::Point& a, const cv::Point& b) {
    return std::hypot(double(a.x - b.x), double(a.y - b.y));
}

// The two other corners nearest to points[i]; on equal distance the one
// clicked first counts as nearer, which the stable sort keeps.
std::vector<cv::Point> nearestTwo(const store::Corners& points, size_t i) {
    std::vector<cv::Point> others;
    for (size_t j = 0; j < points.size(); ++j)
        if (j != i) others.push_back(points[j]);
    const cv::Point c = points[i];
    std::stable_sort(others.begin(), others.end(), [c](const cv::Point& a, const cv::Point& b) {
        return distance(c, a) < distance(c, b);
    });
    others.resize(2);
    return others;
}

// Keeps the plain window (no toolbar, no zoom) also when the user closed it
// and this show brings it back.
void show(const cv::Mat& frame) {
    platform::openWindow(window);
    cv::imshow(window, frame);
}

// Going full screen and back raises the window above the main window.
void raiseWindow() {
    cv::setWindowProperty(window, cv::WND_PROP_FULLSCREEN, cv::WINDOW_FULLSCREEN);
    cv::setWindowProperty(window, cv::WND_PROP_FULLSCREEN, cv::WINDOW_NORMAL);
}

std::optional<store::Calibration> aborted(platform::Camera& cap) {
    cap.release();
    platform::closeWindow(window);
    return std::nullopt;
}

std::optional<store::Calibration> askToSave(platform::Camera& cap, const store::Corners& points,
                                            const store::MaskParams& maskparams, NoProfile* why) {
    const bool save = sharedmodules::popUp("Save Profile", "Do you want to save this profile?",
                                           sharedmodules::BoxKind::question);
    platform::closeAllWindows();
    cap.release();
    if (save) return store::Calibration{points, maskparams};
    if (why) *why = NoProfile::notSaved;
    return std::nullopt;
}

std::optional<store::Calibration> handOver(platform::Camera& cap, platform::Keys& keys, const store::Corners& points,
                                           NoProfile* why) {
    const cv::Mat mat = warpImage(points);
    cv::Mat square;
    for (;;) {
        const auto maskparams = maskImage(cap, keys, mat, square);
        if (!maskparams) return std::nullopt;
        if (boundsUsable(*maskparams, square)) return askToSave(cap, points, *maskparams, why);
        // Refused bounds cost only a new mask: the corners stay.
        platform::closeAllWindows();
    }
}

void echo(const cv::Point& corner) { std::cout << '[' << corner.x << ", " << corner.y << ']' << std::endl; }

// Shows the camera the known pictures and puts the corners found in place of
// any clicked; where the screen is not found a box says why and the corners
// stay as they were. False when the camera stopped.
bool findCorners(platform::Camera& cap, const QRect& target, store::Corners& points) {
    const auto views = lookAtScreen(cap, target);
    if (!views) return false;
    const auto found = findScreen(*views);
    if (const auto* problem = std::get_if<ScreenProblem>(&found)) {
        sharedmodules::warning("Screen not found", problemText(*problem));
        return true;
    }
    points = cornersOf(std::get<ScreenOutline>(found));
    for (const cv::Point& corner : points) echo(corner);
    return true;
}

// click() runs inside the key wait of this loop, on the same thread, so the
// two share the corner list without a lock.
std::optional<store::Calibration> pickCorners(platform::Camera& cap, platform::Keys& keys, const QRect& target,
                                              store::Corners& points, NoProfile* why) {
    cv::Mat frame;
    if (!cap.read(frame)) throw base::Failure(cap.noPictureMessage());
    show(frame);
    for (bool raise = true;;) {
        if (!cap.read(frame)) return aborted(cap);
        show(frame);
        if (raise) raiseWindow();
        raise = false;
        cv::setMouseCallback(window, click, &points);
        displayPoints(frame, points);
        const int key = keys.waitKey(1) & 0xFF;
        if (key == platform::escKey) return aborted(cap);
        if (key == platform::resetKey && !points.empty()) {
            points.clear();
            displayPoints(frame, points);
        }
        if (key == findKey && !findCorners(cap, target, points)) return aborted(cap);
        if (key == platform::enterKey && points.size() == cornerCount) {
            platform::closeWindow(window);
            if (cornersUsable(points)) return handOver(cap, keys, points, why);
            // Refused corners cost only new clicks: the window comes back empty.
            points.clear();
            raise = true;
        }
    }
}

}  // namespace

void click(int event, int x, int y, int, void* params) {
    auto& points = *static_cast<store::Corners*>(params);
    if (event != cv::EVENT_LBUTTONDOWN || points.size() >= cornerCount) return;
    points.emplace_back(x, y);
    echo(points.back());
}

void displayPoints(cv::Mat& frame, const store::Corners& points) {
    for (const cv::Point& p : points) cv::circle(frame, p, 5, cv::Scalar(0, 0, 255), cv::FILLED);
    if (points.size() == cornerCount)
        for (size_t i = 0; i < points.size(); ++i)
            for (const cv::Point& other : nearestTwo(points, i))
                cv::line(frame, points[i], other, cv::Scalar(0, 255, 0), 1);
    show(frame);
}

std::optional<store::Calibration> selectPoints(const platform::CameraFactory& openCamera, platform::Keys& keys,
                                               const QRect& target, NoProfile* why) {
    // Outlives every window whose mouse handler may still write to it.
    store::Corners points;
    const auto cap = openCamera();
    sharedmodules::popUp("Select points",
                         "To calibrate, please select the corners of your screen \n\nPress "
                         "'ENTER' to save config or 'R' to reset points\n\nPress 'A' to find the "
                         "screen automatically\n\nPress 'ESC' to give up the calibration",
                         sharedmodules::BoxKind::information);
    // HighGUI or the mapping may throw; the camera must not stay open then.
    try {
        if (why) *why = NoProfile::givenUp;
        return pickCorners(*cap, keys, target, points, why);
    } catch (...) {
        cap->release();
        platform::closeAllWindows();
        throw;
    }
}

}  // namespace calibrate
