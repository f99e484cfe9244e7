// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track/camera_view.h"

#include <QCoreApplication>
#include <chrono>
#include <cmath>

#include <opencv2/highgui.hpp>
#include <opencv2/imgproc.hpp>

#include "calibrate/warp.h"
#include "capture/camera.h"
#include "capture/frame_feed.h"
#include "highgui/highgui.h"
#include "highgui/keys.h"
#include "highgui/window_keys.h"
#include "highgui/picture_text.h"

namespace track {
namespace {

using Clock = std::chrono::steady_clock;

// Under this share the light covers too few camera pixels to be followed
// well across the screen.
constexpr double closerBelow = 0.15;

// OpenCV keeps colours as blue, green, red, so these are green, magenta and red.
const cv::Scalar outlineColour(0, 255, 0);
const cv::Scalar tintColour(255, 0, 255);
const cv::Scalar lightColour(0, 0, 255);

// Text on a dark band, so that it reads on any picture.
void writeLine(cv::Mat& picture, const QString& text, int line) {
    const int height = 22, top = 4 + line * height;
    cv::rectangle(picture, cv::Rect(0, top, picture.cols, height), cv::Scalar::all(0), cv::FILLED);
    platform::writeText(picture, text, cv::Point(6, top + 16), {0.5, Qt::white});
}

void tintMatches(CameraViewBuffers& b, const cv::Mat& frame, const store::MaskParams& bounds) {
    cv::cvtColor(frame, b.hsv, cv::COLOR_BGR2HSV);
    // Both bounds are included. A lower hue above the upper one matches no pixel, since the range
    // does not wrap round.
    cv::inRange(b.hsv, cv::Scalar(bounds.lower[0], bounds.lower[1], bounds.lower[2]),
                cv::Scalar(bounds.upper[0], bounds.upper[1], bounds.upper[2]), b.match);
    b.solid.create(frame.size(), frame.type());
    b.solid.setTo(tintColour);
    // The whole frame is blended, then only matching pixels are copied, so the rest of the picture
    // stays as it was. A white pixel (255, 255, 255) that matches becomes about (255, 89, 255).
    cv::addWeighted(frame, 0.35, b.solid, 0.65, 0, b.tinted);
    b.tinted.copyTo(b.picture, b.match);
}

void markLight(CameraViewBuffers& b, const cv::Mat& frame, const store::Calibration& calibration) {
    // The mapping is made once and kept as long as toSquare holds something, so one set of buffers
    // serves one calibration; another calibration needs fresh buffers.
    if (b.toSquare.empty()) {
        b.toSquare = calibrate::warpImage(calibration.points);
        b.fromSquare = b.toSquare.inv();
    }
    // The light is sought in the untouched frame, not in the picture, where the tint has already
    // changed the very pixels that match. Its position is in square coordinates and goes back
    // through the inverse mapping to be drawn.
    const Light light = findLight(b.finder, frame, b.toSquare, calibration.maskparams);
    if (!light) return;
    b.squarePoint.assign(1, cv::Point2f(static_cast<float>(light->x), static_cast<float>(light->y)));
    cv::perspectiveTransform(b.squarePoint, b.cameraPoint, b.fromSquare);
    const cv::Point at(cvRound(b.cameraPoint[0].x), cvRound(b.cameraPoint[0].y));
    cv::circle(b.picture, at, 12, lightColour, 2, cv::LINE_AA);
    cv::drawMarker(b.picture, at, lightColour, cv::MARKER_CROSS, 30, 1, cv::LINE_AA);
}

}  // namespace

double screenShare(const store::Corners& corners, cv::Size picture) {
    // Fewer than three corners enclose no area, and an empty picture would mean a division by zero
    // below.
    if (corners.size() < 3 || picture.area() == 0) return 0;
    std::vector<cv::Point> hull;
    // The intersection needs convex outlines with their points in order round the edge. For
    // corners (0, 0), (320, 0), (0, 240), (320, 240) in a 640 x 480 picture it gives 76800 of
    // 307200 pixels, a share of 0.25.
    cv::convexHull(corners, hull);
    // Only the part of the outline inside the picture is seen.
    std::vector<cv::Point2f> outline(hull.begin(), hull.end()), inside;
    const std::vector<cv::Point2f> frame = {{0, 0},
                                            {static_cast<float>(picture.width), 0},
                                            {static_cast<float>(picture.width), static_cast<float>(picture.height)},
                                            {0, static_cast<float>(picture.height)}};
    const float area = cv::intersectConvexConvex(outline, frame, inside);
    return std::max(0.0, static_cast<double>(area) / picture.area());
}

QString fillLine(double share) {
    // Only the figure shown is rounded; the advice goes by the exact share. So 0.148 reads as 15 %
    // and still asks for a closer camera.
    const int percent = static_cast<int>(std::lround(share * 100));
    if (share < closerBelow)
        return QCoreApplication::translate("CameraView", "The screen fills %1 % of the camera picture: move the camera closer").arg(percent);
    return QCoreApplication::translate("CameraView", "The screen fills %1 % of the camera picture").arg(percent);
}

void drawCameraView(CameraViewBuffers& b, const cv::Mat& frame, const std::optional<store::Calibration>& calibration,
                    double framesPerSecond) {
    // The order of drawing matters: the tint is copied onto a picture that must already hold the
    // frame, full brightness is marked over the tint, and the text bands come last so that no
    // drawing covers them.
    frame.copyTo(b.picture);
    if (calibration) tintMatches(b, frame, calibration->maskparams);
    markFullBrightness(b.picture, frame, b.unclipped);
    if (calibration) {
        // The profile keeps the corners in reading order (top left, top
        // right, bottom left, bottom right); the hull goes round them.
        cv::convexHull(calibration->points, b.outline);
        cv::polylines(b.picture, b.outline, true, outlineColour, 2, cv::LINE_AA);
        markLight(b, frame, *calibration);
    }
    writeLine(b.picture, QCoreApplication::translate("CameraView", "%1 frames per second").arg(framesPerSecond, 0, 'f', 1), 0);
    writeLine(b.picture,
              calibration ? fillLine(screenShare(calibration->points, frame.size()))
                          : QCoreApplication::translate("CameraView", "No calibration yet: the outline shows once one is saved"),
              1);
}

CameraView::CameraView(std::unique_ptr<platform::Camera> camera, platform::Keys& keys,
                       std::optional<store::Calibration> calibration, const platform::CameraControls& controls,
                       QObject* parent)
    : QObject(parent),
      camera_(std::move(camera)),
      keys_(std::make_unique<platform::WindowKeys>(keys)),
      calibration_(std::move(calibration)),
      exposure_(controls) {
    connect(keys_.get(), &platform::WindowKeys::closed, this, &CameraView::checkWindow);
}

CameraView::~CameraView() {
    // The feed works on the camera and its callbacks hold this object, so it goes before the
    // camera is released. After finish() the camera has been released already.
    feed_.reset();
    if (!over_) camera_->release();
}

void CameraView::showCameraView() {
    // An empty failure text is an end without an error; whether a frame ever came then tells a
    // closed view from one without a picture.
    feed_ = std::make_unique<platform::FrameFeed>(*camera_, [this](const std::string& failure) {
        if (!failure.empty())
            finish(ViewEnd::failed, failure);
        else
            finish(feed_->seenFrame() ? ViewEnd::closed : ViewEnd::noPicture);
    });
    feed_->handTo([this](const cv::Mat& frame) {
        // An exception must not travel on into the Qt event loop that delivers the frames, so it
        // ends the view as failed instead.
        try {
            takeFrame(frame);
        } catch (const std::exception& failure) {  // cv::Exception is one too
            finish(ViewEnd::failed, failure.what());
        }
    });
}

void CameraView::takeFrame(const cv::Mat& frame) {
    const Clock::time_point now = Clock::now();
    if (!shown_) {
        platform::openWindow(cameraViewTitle);
    } else {
        // The first interval sets the rate outright, and each later one counts for a tenth: at 30,
        // a frame 0.05 s after the last gives 27 + 2 = 29. An interval of zero is skipped, as it
        // would divide by zero.
        const double seconds = std::chrono::duration<double>(now - last_).count();
        // Averaged over about ten frames, so that the figure can be read.
        if (seconds > 0) framesPerSecond_ = framesPerSecond_ == 0 ? 1 / seconds : 0.9 * framesPerSecond_ + 0.1 / seconds;
    }
    last_ = now;
    drawCameraView(buffers_, frame, calibration_, framesPerSecond_);
    // Closed by the user before this frame: the view is over, not shown again.
    if (shown_ && !platform::windowVisible(cameraViewTitle)) {
        finish(ViewEnd::closed);
        return;
    }
    // imshow makes a new window when none has this title, which is why the check for a closed one
    // has to come first.
    cv::imshow(cameraViewTitle, buffers_.picture);
    shown_ = true;
    keys_->watch(cameraViewTitle);
    // Only the low byte is compared, so bits set above it do not hide ESC.
    if ((keys_->next() & 0xFF) == platform::escKey) {
        finish(ViewEnd::closed);
        return;
    }
    // Reached only while the view goes on: finish() releases the camera, so the paths that call it
    // return before this.
    if (const std::optional<int> chosen = exposure_.follow(*camera_, cameraViewTitle)) emit exposureChosen(*chosen);
}

void CameraView::checkWindow() {
    // Before the first frame there is no window yet, and its absence must not count as the user
    // closing it.
    if (shown_ && !platform::windowVisible(cameraViewTitle)) finish(ViewEnd::closed);
}

void CameraView::finish(ViewEnd end, const std::string& failure) {
    // Several ends can follow one another; the first one decides the result and the failure text.
    if (over_) return;
    over_ = true;
    failure_ = failure;
    // The feed is only given an empty handler, not destroyed, because this may be running inside
    // one of its own callbacks.
    if (feed_) feed_->handTo({});
    camera_->release();
    platform::closeWindow(cameraViewTitle);
    // Queued, so that listeners run after the callbacks above have returned; if the view is
    // destroyed before that, Qt drops the call.
    QMetaObject::invokeMethod(this, [this, end] { emit finished(end); }, Qt::QueuedConnection);
}

}  // namespace track
