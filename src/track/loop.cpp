#include "track/loop.h"

#include <QWidget>

#include "calibrate/warp.h"
#include "platform/camera.h"
#include "platform/esc_grab.h"
#include "platform/highgui.h"
#include "platform/keys.h"
#include "platform/mouse.h"
#include "store/profile.h"
#include "track/light_finder.h"
#include "track/pointer.h"
#include "track/status_window.h"

namespace track {
namespace {

constexpr int escKey = 27;
constexpr double trackingExposure = -5;

// ESC from anywhere through the grab, or from the status window's own key
// wait when the grab could not be had; or the close button, which only hides
// a HighGUI window.
bool userQuits(platform::EscGrab& escGrab) {
    if ((platform::waitKey(1) & 0xFF) == escKey) return true;
    if (escGrab.pressed()) return true;
    return !platform::windowVisible(StatusWindow::title);
}

RunEnd runFrames(platform::Camera& camera, const cv::Mat& mat, const store::MaskParams& maskparams,
                 int width, int height) {
    cv::Mat frame;
    if (!camera.read(frame)) return RunEnd::noPicture;
    LightFinder finder;
    PointerState state;
    // Let go on every way out of the run, a failure included.
    platform::EscGrab escGrab;
    StatusWindow status(escGrab.held());
    do {
        const Light light = findLight(finder, frame, mat, maskparams);
        pointerStep(state, light, width, height);
        status.show(state.drawmode, light.has_value());
        if (userQuits(escGrab)) break;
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

RunEnd start(QWidget* root, const std::string& pointsstr, const std::string& maskparamsmalformed,
             int width, int height) {
    const store::Corners points = store::parseCorners(pointsstr);
    const store::MaskParams maskparams = store::parseBounds(maskparamsmalformed);
    root->hide();
    const auto camera = platform::openCamera();
    try {
        camera->setExposure(trackingExposure);
        const cv::Mat mat = calibrate::warpImage(points);
        const RunEnd end = runFrames(*camera, mat, maskparams, width, height);
        // The button is down after a last frame in drag mode; the desktop
        // must not be left with it held.
        platform::mouse().release();
        camera->release();
        platform::closeAllWindows();
        // A camera that gave nothing is explained first; the caller then
        // brings the window back behind its box.
        if (end == RunEnd::stopped) root->show();
        return end;
    } catch (...) {
        letGoQuietly(*camera);
        throw;
    }
}

}  // namespace track
