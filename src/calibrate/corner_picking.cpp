#include "calibrate/corner_picking.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <opencv2/highgui.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "calibrate/mask.h"
#include "calibrate/usable_result.h"
#include "calibrate/warp.h"
#include "platform/camera.h"
#include "platform/highgui.h"
#include "platform/keys.h"
#include "sharedmodules/messagebox.h"

namespace calibrate {
namespace {

const char* const window = "Calibration";
constexpr size_t cornerCount = 4;
constexpr int escKey = 27;
constexpr int enterKey = 13;
constexpr int resetKey = 114;

// Module state: click() runs inside the key wait of the frame loop, on the
// same thread, so the two share it without a lock.
store::Corners points;

double distance(const cv::Point& a, const cv::Point& b) {
    return std::hypot(double(a.x - b.x), double(a.y - b.y));
}

// The two other corners nearest to points[i]; on equal distance the one
// clicked first counts as nearer, which the stable sort keeps.
std::vector<cv::Point> nearestTwo(size_t i) {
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

std::optional<Calibration> aborted(platform::Camera& cap) {
    cap.release();
    platform::closeWindow(window);
    return std::nullopt;
}

std::optional<Calibration> handOver(platform::Camera& cap) {
    platform::closeWindow(window);
    // Unusable corners would only waste the mask creation that follows.
    if (!cornersUsable(points)) return aborted(cap);
    const cv::Mat mat = warpImage(points);
    cv::Mat square;
    const auto maskparams = maskImage(cap, mat, square);
    if (!maskparams) return std::nullopt;
    if (!boundsUsable(*maskparams, square)) {
        platform::closeAllWindows();
        cap.release();
        return std::nullopt;
    }
    const bool save = sharedmodules::popUp("Save Profile", "Do you want to save this profile?", 2);
    platform::closeAllWindows();
    cap.release();
    if (!save) return std::nullopt;
    return Calibration{points, *maskparams};
}

std::optional<Calibration> pickCorners(platform::Camera& cap) {
    cv::Mat frame;
    if (!cap.read(frame)) {
        cap.release();
        return std::nullopt;
    }
    show(frame);
    for (bool first = true;; first = false) {
        if (!cap.read(frame)) return aborted(cap);
        show(frame);
        if (first) raiseWindow();
        cv::setMouseCallback(window, click);
        displayPoints(frame);
        const int key = platform::waitKey(1) & 0xFF;
        if (key == escKey) return aborted(cap);
        if (key == resetKey && !points.empty()) {
            clearPoints();
            displayPoints(frame);
        }
        if (key == enterKey && points.size() == cornerCount) return handOver(cap);
    }
}

}  // namespace

const store::Corners& pickedPoints() { return points; }

void clearPoints() { points.clear(); }

void click(int event, int x, int y, int, void*) {
    if (event != cv::EVENT_LBUTTONDOWN || points.size() >= cornerCount) return;
    points.emplace_back(x, y);
    std::cout << '[' << x << ", " << y << ']' << std::endl;
}

void displayPoints(cv::Mat& frame) {
    for (const cv::Point& p : points) cv::circle(frame, p, 5, cv::Scalar(0, 0, 255), cv::FILLED);
    if (points.size() == cornerCount)
        for (size_t i = 0; i < points.size(); ++i)
            for (const cv::Point& other : nearestTwo(i))
                cv::line(frame, points[i], other, cv::Scalar(0, 255, 0), 1);
    show(frame);
}

std::optional<Calibration> selectPoints() {
    clearPoints();
    const auto cap = platform::openCamera();
    sharedmodules::popUp("Select points",
                         "To calibrate, please select the corners of your screen \n\nPress "
                         "'ENTER' to save config or 'R' to reset points",
                         1);
    // HighGUI or the mapping may throw; the camera must not stay open then.
    try {
        return pickCorners(*cap);
    } catch (...) {
        cap->release();
        platform::closeAllWindows();
        throw;
    }
}

}  // namespace calibrate
