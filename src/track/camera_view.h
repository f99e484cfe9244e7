// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <opencv2/core/mat.hpp>

#include "capture/camera_controls.h"
#include "store/profile.h"
#include "track/exposure_choice.h"
#include "track/light_finder.h"

namespace platform {
class Camera;
class FrameFeed;
class Keys;
class WindowKeys;
}  // namespace platform

namespace track {

constexpr const char* cameraViewTitle = "Camera view";

// The share of a picture of that size inside the outline of the corners,
// 0 to 1.
double screenShare(const store::Corners& corners, cv::Size picture);

// "The screen fills 34 % of the camera picture", with advice to move the
// camera closer when the share is under 15 %.
QString fillLine(double share);

// What the view keeps over its run: every picture of the per-frame path.
struct CameraViewBuffers {
    LightFinder finder;
    cv::Mat toSquare, fromSquare;  // the profile's mapping and its inverse, made at the first frame
    cv::Mat hsv, match, solid, tinted, unclipped, picture;
    std::vector<cv::Point2f> squarePoint, cameraPoint;
    std::vector<cv::Point> outline;
};

// The view of one camera frame in buffers.picture: the frame, the pixels in
// the profile's colour range tinted, the pixels at full brightness yellow,
// the outline of its corners, the light it finds marked, and the frame rate
// and fill lines. Without a calibration the
// frame is shown with the frame rate and a line saying what is missing.
void drawCameraView(CameraViewBuffers& buffers, const cv::Mat& frame,
                    const std::optional<store::Calibration>& calibration, double framesPerSecond);

enum class ViewEnd { closed, noPicture, failed };

// The camera live in the "Camera view" window, driven by its frames on the
// GUI thread's own event loop, until ESC, the window's close button or the
// camera's end; keys come from the window, and from `keys` once a frame.
// Never moves the mouse. The camera is let go and the window closed
// however it ends. The camera came with `controls` set; the view says what
// it made of them and lets the user choose the exposure.
class CameraView : public QObject {
    Q_OBJECT
public:
    CameraView(std::unique_ptr<platform::Camera> camera, platform::Keys& keys,
               std::optional<store::Calibration> calibration, const platform::CameraControls& controls,
               QObject* parent = nullptr);
    ~CameraView() override;

    // Shows the first frame that comes, and every one after.
    void showCameraView();
    // What broke, when the view ended as failed.
    const std::string& failure() const { return failure_; }

signals:
    // Emitted once, from the event loop.
    void finished(track::ViewEnd end);
    // The user moved the exposure slider; the camera has been told.
    void exposureChosen(int exposure);

private:
    void takeFrame(const cv::Mat& frame);
    void checkWindow();
    void finish(ViewEnd end, const std::string& failure = {});

    std::unique_ptr<platform::Camera> camera_;
    std::unique_ptr<platform::WindowKeys> keys_;
    std::unique_ptr<platform::FrameFeed> feed_;
    std::optional<store::Calibration> calibration_;
    CameraViewBuffers buffers_;
    ExposureChoice exposure_;
    double framesPerSecond_ = 0;
    std::chrono::steady_clock::time_point last_;
    bool shown_ = false, over_ = false;
    std::string failure_;
};

}  // namespace track
