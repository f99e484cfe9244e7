#include "track/loop.h"

#include <opencv2/highgui.hpp>
#include <opencv2/imgproc.hpp>

#include "calibrate/warp.h"
#include "platform/camera.h"
#include "platform/highgui.h"
#include "platform/keys.h"
#include "platform/mouse.h"
#include "store/profile.h"
#include "track/light_finder.h"
#include "track/pointer.h"

namespace track {
namespace {

const char* const statusWindow = "Corvana";
constexpr double trackingExposure = -5;

// White with the one instruction. Drawn on ones, which HighGUI shows as
// white, then made 8-bit once, so no frame pays for that conversion again.
cv::Mat statusPicture() {
    cv::Mat picture(300, 300, CV_64F, cv::Scalar(1));
    cv::putText(picture, "Press ESC to quit", cv::Point(20, 150), cv::FONT_HERSHEY_SIMPLEX, 0.9,
                cv::Scalar(0, 0, 0), 1, cv::LINE_AA);
    cv::Mat shown;
    picture.convertTo(shown, CV_8U, 255);
    return shown;
}

// ESC, or the close button, which only hides a HighGUI window.
bool userQuits() {
    if ((platform::waitKey(1) & 0xFF) == platform::escKey) return true;
    return !platform::windowVisible(statusWindow);
}

RunEnd runFrames(platform::Camera& camera, const cv::Mat& mat, const store::MaskParams& maskparams,
                 const store::Resolution& screen) {
    cv::Mat frame;
    if (!camera.read(frame)) return RunEnd::noPicture;
    LightFinder finder;
    PointerState state;
    const cv::Mat status = statusPicture();
    platform::openWindow(statusWindow);
    do {
        pointerStep(state, findLight(finder, frame, mat, maskparams), screen.width, screen.height);
        cv::imshow(statusWindow, status);
        if (userQuits()) break;
    } while (camera.read(frame));
    return RunEnd::stopped;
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
        const cv::Mat mat = calibrate::warpImage(calibration.points);
        const RunEnd end = runFrames(*camera, mat, calibration.maskparams, screen);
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
