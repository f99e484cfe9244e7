// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibrate/corner_picking.h"

#include <QPointer>

#include <algorithm>
#include <functional>
#include <cmath>
#include <iostream>
#include <variant>
#include <opencv2/highgui.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "calibrate/calibration_check.h"
#include "calibrate/dialogue.h"
#include "calibrate/mask.h"
#include "calibrate/screen_finder.h"
#include "calibrate/screen_patterns.h"
#include "calibrate/usable_result.h"
#include "calibrate/warp.h"
#include "capture/camera.h"
#include "capture/frame_feed.h"
#include "highgui/highgui.h"
#include "highgui/keys.h"
#include "highgui/window_keys.h"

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

void echo(const cv::Point& corner) { std::cout << '[' << corner.x << ", " << corner.y << ']' << std::endl; }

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

Calibrating::Calibrating(platform::CameraFactory openCamera, platform::Keys& keys, Dialogue& dialogue,
                         const QRect& target, QObject* parent)
    : QObject(parent),
      openCamera_(std::move(openCamera)),
      dialogue_(dialogue),
      target_(target),
      keys_(std::make_unique<platform::WindowKeys>(keys)) {}

Calibrating::~Calibrating() {
    mask_.reset();
    feed_.reset();
    if (cap_ && !over_) cap_->release();
}

void Calibrating::selectPoints() {
    guarded([this] {
        cap_ = openCamera_();
        dialogue_.explainPicking(onAnswer([this] {
            feed_ = std::make_unique<platform::FrameFeed>(
                *cap_, [this](const std::string& failure) { guarded([this, failure] { cameraEnded(failure); }); });
            pick();
        }));
    });
}

void Calibrating::pick() {
    feed_->handTo([this](const cv::Mat& frame) { guarded([this, &frame] { pickFrame(frame); }); });
}

// No frame is taken while a box is up: the calibration goes on once it is
// answered, unless it ended or went meanwhile.
std::function<void()> Calibrating::onAnswer(std::function<void()> step) {
    if (feed_) feed_->handTo({});
    const QPointer<Calibrating> self = this;
    return [self, step] {
        if (self && !self->over_) self->guarded(step);
    };
}

std::function<void(bool yes)> Calibrating::onYesNo(std::function<void(bool yes)> step) {
    if (feed_) feed_->handTo({});
    const QPointer<Calibrating> self = this;
    return [self, step](bool yes) {
        if (self && !self->over_) self->guarded([&] { step(yes); });
    };
}

// The first frame only puts the window up; from the next on the corners
// are drawn and a key is taken with each.
void Calibrating::pickFrame(const cv::Mat& frame) {
    frame.copyTo(frame_);
    show(frame_);
    if (!shown_) {
        shown_ = true;
        return;
    }
    if (raise_) raiseWindow();
    raise_ = false;
    cv::setMouseCallback(window, click, &points_);
    displayPoints(frame_, points_);
    keys_->watch(window);
    actOn(keys_->next() & 0xFF, frame_);
}

void Calibrating::actOn(int key, cv::Mat& frame) {
    if (key == platform::escKey) {
        finish({});
        return;
    }
    if (key == platform::resetKey && !points_.empty()) {
        points_.clear();
        displayPoints(frame, points_);
    }
    if (key == findKey) {
        look_ = std::make_unique<ScreenLook>(target_);
        feed_->handTo([this](const cv::Mat& seen) { guarded([this, &seen] { lookFrame(seen); }); });
        return;
    }
    if (key == platform::enterKey && points_.size() == cornerCount) {
        platform::closeWindow(window);
        if (!cornersProblem(points_)) {
            mat_ = warpImage(points_);
            startMask();
            return;
        }
        // Refused corners cost only new clicks: the window comes back empty.
        dialogue_.cornersRefused(onAnswer([this] {
            points_.clear();
            raise_ = true;
            pick();
        }));
    }
}

// Where the screen is not found the user is told why and the corners stay
// as they were.
void Calibrating::lookFrame(const cv::Mat& frame) {
    if (!look_->take(frame)) return;
    const auto found = findScreen(look_->views());
    look_.reset();
    if (const auto* problem = std::get_if<ScreenProblem>(&found)) {
        dialogue_.screenNotFound(*problem, onAnswer([this] { pick(); }));
        return;
    }
    points_ = cornersOf(std::get<ScreenOutline>(found));
    for (const cv::Point& corner : points_) echo(corner);
    pick();
}

void Calibrating::startMask() {
    mask_ = std::make_unique<MaskCreation>(*feed_, *keys_, dialogue_, mat_, square_);
    connect(mask_.get(), &MaskCreation::finished, this,
            [this](std::optional<store::MaskParams> maskparams) { guarded([this, maskparams] { maskDone(maskparams); }); });
    mask_->maskImage();
}

// Refused bounds cost only a new mask: the corners stay.
void Calibrating::maskDone(std::optional<store::MaskParams> maskparams) {
    // Called from its own signal: gone once that is over.
    mask_.release()->deleteLater();
    if (!maskparams) {
        finish({});
        return;
    }
    const BoundsJudgement judgement = judgeBounds(*maskparams, square_);
    if (judgement.problem) {
        dialogue_.boundsRefused(*judgement.problem, onAnswer([this] { maskAgain(); }));
        return;
    }
    if (judgement.widePercent) {
        dialogue_.keepWideBounds(*judgement.widePercent, onYesNo([this, bounds = *maskparams](bool keep) {
                                     if (keep)
                                         askToSave(bounds);
                                     else
                                         maskAgain();
                                 }));
        return;
    }
    askToSave(*maskparams);
}

void Calibrating::maskAgain() {
    platform::closeAllWindows();
    startMask();
}

void Calibrating::askToSave(const store::MaskParams& maskparams) {
    dialogue_.saveProfile(onYesNo([this, maskparams](bool save) {
        CalibrationOutcome outcome;
        if (save)
            outcome.calibration = store::Calibration{points_, maskparams};
        else
            outcome.why = NoProfile::notSaved;
        finish(outcome);
    }));
}

// A camera that gave not even a first picture is named as at the start of
// tracking; one that stops later ends the calibration, and one whose read
// broke says what broke.
void Calibrating::cameraEnded(const std::string& failure) {
    CalibrationOutcome outcome;
    if (!failure.empty()) {
        outcome.why = NoProfile::failed;
        outcome.failure = failure;
    } else if (!feed_->seenFrame()) {
        outcome.why = NoProfile::failed;
        outcome.failure = cap_->noPictureMessage();
    }
    finish(outcome);
}

// HighGUI or the mapping may throw: the calibration ends with what broke.
void Calibrating::guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& failure) {  // cv::Exception is one too
        CalibrationOutcome outcome;
        outcome.why = NoProfile::failed;
        outcome.failure = failure.what();
        finish(outcome);
    }
}

void Calibrating::finish(CalibrationOutcome outcome) {
    if (over_) return;
    over_ = true;
    outcome_ = std::move(outcome);
    if (feed_) feed_->handTo({});
    look_.reset();
    if (cap_) cap_->release();
    platform::closeAllWindows();
    QMetaObject::invokeMethod(this, [this] { emit finished(); }, Qt::QueuedConnection);
}

}  // namespace calibrate
