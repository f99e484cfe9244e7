// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track/run.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QRect>
#include <QSocketNotifier>
#include <QWidget>

#include <opencv2/core.hpp>

#include "base/failure.h"
#include "calibrate/calibration_check.h"
#include "calibrate/warp.h"
#include "capture/camera.h"
#include "highgui/highgui.h"
#include "highgui/keys.h"
#include "platform/esc_grab.h"
#include "platform/mouse.h"
#include "track/status_window.h"

namespace track {
namespace {

// A silent camera: the finger is lifted soon, and the run given up on after
// a while. The silence is looked at when one of these is due, and ESC and
// the close button at least this often besides their own events, so that the
// process wakes for them a few times a second rather than at every frame.
constexpr auto liftAfter = std::chrono::milliseconds(500);
constexpr auto giveUpAfter = std::chrono::seconds(5);
constexpr auto lookAgainWithin = std::chrono::milliseconds(500);
// A camera that makes its frames only when asked is asked again this soon
// after it had none.
constexpr int stalledPullMs = 10;

// The profile cannot serve this camera: the user is sent to calibrate.
struct ProfileUnusable : base::Failure {
    using base::Failure::Failure;
};

// Corners are clicked in the camera picture; ones outside it come from a
// profile made with another camera or by hand, and map nothing of this one.
void requireCornersInPicture(const store::Corners& points, const cv::Mat& frame) {
    for (const cv::Point& corner : points)
        if (corner.x < 0 || corner.y < 0 || corner.x > frame.cols || corner.y > frame.rows)
            throw ProfileUnusable(QCoreApplication::translate("Run",
                                                              "The corners of the profile lie outside the camera "
                                                              "picture (%1 x %2); calibrate again with this camera.")
                                      .arg(frame.cols)
                                      .arg(frame.rows)
                                      .toStdString());
}

// A profile written by hand, or by an older version, may hold corners whose
// mapping would never find the light: say so instead.
cv::Mat mappingOf(const store::Corners& points) {
    if (const std::optional<std::string> problem = calibrate::cornersProblem(points))
        throw ProfileUnusable(QCoreApplication::translate("Run", "The corners of the profile cannot be used: %1")
                                  .arg(QString::fromStdString(*problem))
                                  .toStdString());
    cv::Mat mat = calibrate::warpImage(points);
    if (!cv::checkRange(mat))
        throw ProfileUnusable(
            QCoreApplication::translate("Run", "The corners of the profile give no usable mapping of the camera picture.").toStdString());
    return mat;
}

}  // namespace

Run::Run(store::Calibration calibration, store::Resolution screen, platform::Devices devices, QObject* parent)
    : QObject(parent), calibration_(std::move(calibration)), screen_(screen), devices_(std::move(devices)) {
    tick_.setSingleShot(true);
    connect(&tick_, &QTimer::timeout, this, &Run::tick);
    connect(&pump_, &QTimer::timeout, this, &Run::takeFrame);
}

Run::~Run() {
    if (!over_) letGo();
}

void Run::setSteadiness(int steadiness) {
    track::setSteadiness(state_, steadiness > 0 ? std::optional<int>(steadiness) : std::nullopt);
}

void Run::setEdges(const store::EdgeActions& actions) { edge_.actions = actions; }

void Run::begin() {
    // OpenCV's worker threads would only spin between the small jobs of one
    // frame; the run does its work on this one thread.
    threadsBefore_ = cv::getNumThreads();
    cv::setNumThreads(1);
    try {
        camera_ = devices_.openCamera();
        mat_ = mappingOf(calibration_.points);
        // Qt reads it from the desktop's settings where they give one.
        edge_.doubleClickTime = std::chrono::milliseconds(QApplication::doubleClickInterval());
        escGrab_ = std::make_unique<platform::EscGrab>();
        status_ = std::make_unique<StatusWindow>(escGrab_->held(), QRect(screen_.left, screen_.top, screen_.width, screen_.height));
        status_->showOpening();
        watchStatusWindow();
        if (escGrab_->held()) {
            escNotifier_ = new QSocketNotifier(escGrab_->connection(), QSocketNotifier::Read, this);
            connect(escNotifier_, &QSocketNotifier::activated, this, [this] {
                if (escGrab_->pressed()) finish(RunEnd::stopped);
            });
        }
    } catch (const ProfileUnusable& failure) {
        finish(RunEnd::profileUnusable, failure.what());
        return;
    } catch (const std::exception& failure) {
        finish(RunEnd::failed, failure.what());
        return;
    }
    // What came while the run was set up is stale: the first frame acted on
    // is one made after this point.
    camera_->skipWaiting();
    lastNews_ = Clock::now();
    // Every piece of news is its own call: one that found nothing new costs
    // a lock, and the camera's end is never folded into a frame before it.
    const bool told = camera_->notifyOnFrame(
        [this] { QMetaObject::invokeMethod(this, &Run::takeFrame, Qt::QueuedConnection); });
    if (!told) pump_.start(0);
    tick_.start(lookAgainWithin);
    // Keys are told apart by their low eight bits, as HighGUI's key wait
    // gives them with the modifiers above.
    platform::keysOf(devices_).deliverTo(this, [this](int key) {
        if (!over_ && (key & 0xFF) == platform::escKey) finish(RunEnd::stopped);
    });
}

void Run::stop() { finish(RunEnd::stopped); }

void Run::takeFrame() {
    if (over_) return;
    try {
        switch (camera_->readWithin(frame_, std::chrono::milliseconds(0))) {
            case platform::ReadResult::stalled:
                if (pump_.isActive()) pump_.setInterval(stalledPullMs);
                return;
            case platform::ReadResult::ended:
                if (seenFrame_)
                    finish(RunEnd::stopped);
                else
                    finish(RunEnd::noPicture, camera_->noPictureMessage());
                return;
            case platform::ReadResult::frame:
                break;
        }
        if (pump_.isActive()) pump_.setInterval(0);
        actOn(frame_);
    } catch (const ProfileUnusable& failure) {
        finish(RunEnd::profileUnusable, failure.what());
    } catch (const base::Failure& failure) {
        finish(RunEnd::failed, failure.what());
    } catch (const std::exception& failure) {  // cv::Exception is one too
        finish(RunEnd::failed, QCoreApplication::translate("Run", "Unexpected Error.\n\n%1").arg(QString::fromUtf8(failure.what())).toStdString());
    }
}

// The stages of a frame: the frame itself, the light in it (or beyond an
// edge), the filter that steadies where the pointer goes, and the pointer's
// move.
void Run::actOn(const cv::Mat& frame) {
    noteFrame(frame);
    const Light light = findLight(finder_, frame, mat_, calibration_.maskparams);
    const std::optional<Edge> beyond = light ? std::nullopt : edgeBeyond(frame);
    const std::optional<cv::Point2d> target =
        pointerTarget(state_, light, screen_.width, screen_.height, {screen_.left, screen_.top}, std::nullopt);
    edgeStep(edge_, state_, devices_, light, target, beyond, [] { return Clock::now(); });
    status_->show(state_.drawmode, light.has_value() || beyond.has_value(), edge_.pending());
    ++acted_;
}

// Only while the light is off the screen, and only when an edge has an
// action: the zones are searched in the camera's own pixels.
std::optional<Edge> Run::edgeBeyond(const cv::Mat& frame) {
    if (!edge_.actions.any() || frame.type() != CV_8UC3) return std::nullopt;
    if (!zones_.builtFor(frame)) {
        const store::EdgeActions& a = edge_.actions;
        const std::array<bool, 4> searched = {a.left != store::EdgeAction::none, a.right != store::EdgeAction::none,
                                              a.top != store::EdgeAction::none,
                                              a.bottom != store::EdgeAction::none};
        zones_ = buildEdgeZones(mat_, frame.size(), searched, rangeTableFor(calibration_.maskparams));
    }
    return edgeOfLight(zones_, frame);
}

// A frame is news from the camera: the silence is over.
void Run::noteFrame(const cv::Mat& frame) {
    lastNews_ = Clock::now();
    lifted_ = false;
    if (!seenFrame_) requireCornersInPicture(calibration_.points, frame);
    seenFrame_ = true;
}

void Run::tick() {
    if (over_) return;
    if (userQuits()) {
        finish(RunEnd::stopped);
        return;
    }
    const auto silent = Clock::now() - lastNews_;
    try {
        // Giving up lets go of the button as well.
        if (silent >= giveUpAfter) {
            if (seenFrame_)
                finish(RunEnd::cameraStopped);
            else
                finish(RunEnd::noPicture, camera_->noPictureMessage());
            return;
        }
        if (seenFrame_ && !lifted_ && silent >= liftAfter) {
            devices_.mouse->release();
            lifted_ = true;
        }
    } catch (const std::exception& failure) {
        finish(RunEnd::failed, failure.what());
        return;
    }
    const auto due = (seenFrame_ && !lifted_ ? liftAfter : giveUpAfter) - silent;
    tick_.start(std::clamp(std::chrono::ceil<std::chrono::milliseconds>(due), std::chrono::milliseconds(1),
                           lookAgainWithin));
}

// ESC from anywhere through the grab, or in the status window itself when
// the grab could not be had; or its close button, which only hides it.
bool Run::userQuits() {
    if (escTyped_ || escGrab_->pressed()) return true;
    return !platform::windowVisible(StatusWindow::title);
}

// Keys typed into the status window, and its closing: a close, a hide or
// its end is looked at once it has taken effect.
void Run::watchStatusWindow() {
    QWidget* window = platform::windowWidget(StatusWindow::title);
    if (!window) return;
    window->installEventFilter(this);
    connect(window, &QObject::destroyed, this, &Run::checkStatusWindow, Qt::QueuedConnection);
}

void Run::checkStatusWindow() {
    if (!over_ && userQuits()) finish(RunEnd::stopped);
}

bool Run::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        escTyped_ = true;
        QMetaObject::invokeMethod(this, [this] { if (!over_) finish(RunEnd::stopped); }, Qt::QueuedConnection);
    }
    if (event->type() == QEvent::Close || event->type() == QEvent::Hide)
        QMetaObject::invokeMethod(this, &Run::checkStatusWindow, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void Run::finish(RunEnd end, const std::string& failure) {
    if (over_) return;
    over_ = true;
    failure_ = failure;
    letGo();
    // Handed on from the event loop: whoever ends the run is back in it
    // before the launcher speaks to the user.
    QMetaObject::invokeMethod(this, [this, end] { emit finished(end); }, Qt::QueuedConnection);
}

// The button is down after a last frame in drag mode, and the camera stays
// lit while it is held; neither may hide how the run ended. A stuck capture
// is left behind, never waited for.
void Run::letGo() {
    tick_.stop();
    pump_.stop();
    platform::keysOf(devices_).deliverTo(nullptr, nullptr);
    delete escNotifier_;
    escNotifier_ = nullptr;
    if (devices_.mouse) {
        try {
            devices_.mouse->release();
        } catch (...) {
        }
        devices_.mouse.reset();
    }
    if (camera_) {
        try {
            camera_->release();
        } catch (...) {
        }
    }
    escGrab_.reset();
    if (threadsBefore_) cv::setNumThreads(*threadsBefore_);
    threadsBefore_.reset();
}

}  // namespace track
