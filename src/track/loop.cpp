// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track/loop.h"

#include <chrono>
#include <optional>

#include <opencv2/core.hpp>

#include "base/failure.h"
#include "calibrate/calibration_check.h"
#include "calibrate/warp.h"
#include "platform/camera.h"
#include "platform/esc_grab.h"
#include "platform/highgui.h"
#include "platform/keys.h"
#include "platform/mouse.h"
#include "track/light_finder.h"
#include "track/pointer.h"
#include "track/status_window.h"

namespace track {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double trackingExposure = -5;

// A camera that shows nothing is waited for in short steps, so that ESC and
// the close button keep working; the finger is lifted soon, and the run
// given up on after a while.
constexpr auto framePoll = std::chrono::milliseconds(30);
constexpr auto liftAfter = std::chrono::milliseconds(500);
constexpr auto giveUpAfter = std::chrono::seconds(5);

// ESC from anywhere through the grab, or from the status window's own key
// wait when the grab could not be had; or the close button, which only hides
// a HighGUI window.
bool userQuits(platform::EscGrab& escGrab) {
    if ((platform::waitKey(1) & 0xFF) == platform::escKey) return true;
    if (escGrab.pressed()) return true;
    return !platform::windowVisible(StatusWindow::title);
}

// Waits for the camera's next frame. Nothing when the run is over: the
// user quit, the recording ended, or the camera stayed silent too long.
std::optional<RunEnd> awaitFrame(platform::Camera& camera, cv::Mat& frame, platform::EscGrab& escGrab) {
    const Clock::time_point asked = Clock::now();
    bool lifted = false;
    for (;;) {
        switch (camera.readWithin(frame, framePoll)) {
            case platform::ReadResult::frame:
                return std::nullopt;
            case platform::ReadResult::ended:
                return RunEnd::stopped;
            case platform::ReadResult::stalled:
                break;
        }
        const auto silent = Clock::now() - asked;
        if (silent >= liftAfter && !lifted) {
            platform::mouse().release();
            lifted = true;
        }
        if (silent >= giveUpAfter) return RunEnd::cameraStopped;
        if (userQuits(escGrab)) return RunEnd::stopped;
    }
}

// Corners are clicked in the camera picture; ones outside it come from a
// profile made with another camera or by hand, and map nothing of this one.
void requireCornersInPicture(const store::Corners& points, const cv::Mat& frame) {
    for (const cv::Point& corner : points)
        if (corner.x < 0 || corner.y < 0 || corner.x > frame.cols || corner.y > frame.rows)
            throw base::Failure("The corners of the profile lie outside the camera picture (" +
                                std::to_string(frame.cols) + " x " + std::to_string(frame.rows) +
                                "); calibrate again with this camera.");
}

RunEnd runFrames(platform::Camera& camera, const store::Calibration& calibration, const cv::Mat& mat,
                 const store::Resolution& screen) {
    cv::Mat frame;
    if (camera.readWithin(frame, giveUpAfter) != platform::ReadResult::frame) return RunEnd::noPicture;
    requireCornersInPicture(calibration.points, frame);
    const store::MaskParams& maskparams = calibration.maskparams;
    LightFinder finder;
    PointerState state;
    // Let go on every way out of the run, a failure included.
    platform::EscGrab escGrab;
    StatusWindow status(escGrab.held());
    for (;;) {
        const Light light = findLight(finder, frame, mat, maskparams);
        pointerStep(state, light, screen.width, screen.height, {screen.left, screen.top});
        status.show(state.drawmode, light.has_value());
        if (userQuits(escGrab)) return RunEnd::stopped;
        if (const std::optional<RunEnd> end = awaitFrame(camera, frame, escGrab)) return *end;
    }
}

// On the way out of a failed run: an XTest press outlives the program, and
// the camera stays lit while it is held. Neither may hide the failure itself.
void letGoQuietly(platform::Camera& camera) {
    try {
        platform::mouse().release();
    } catch (...) {
    }
    try {
        camera.release();
    } catch (...) {
    }
}

}  // namespace

RunEnd start(const store::Calibration& calibration, const store::Resolution& screen) {
    const auto camera = platform::openCamera();
    try {
        camera->setExposure(trackingExposure);
        // A profile written by hand, or by an older version, may hold corners
        // whose mapping would never find the light: say so instead.
        if (const std::optional<std::string> problem = calibrate::cornersProblem(calibration.points))
            throw base::Failure("The corners of the profile cannot be used: " + *problem);
        const cv::Mat mat = calibrate::warpImage(calibration.points);
        if (!cv::checkRange(mat))
            throw base::Failure("The corners of the profile give no usable mapping of the camera picture.");
        const RunEnd end = runFrames(*camera, calibration, mat, screen);
        // The button is down after a last frame in drag mode; the desktop
        // must not be left with it held.
        platform::mouse().release();
        camera->release();
        platform::closeAllWindows();
        return end;
    } catch (...) {
        letGoQuietly(*camera);
        throw;
    }
}

}  // namespace track
