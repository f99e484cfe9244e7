// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibrate/mask.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <array>
#include <string>
#include <vector>
#include <opencv2/core.hpp>
#include <opencv2/highgui.hpp>
#include <opencv2/imgproc.hpp>

#include "calibrate/calibration_check.h"
#include "calibrate/colour_range.h"
#include "calibrate/light_colour.h"
#include "calibrate/mask_windows.h"
#include "calibrate/warp.h"
#include "highgui/highgui.h"
#include "calibrate/dialogue.h"
#include "capture/frame_feed.h"
#include "highgui/keys.h"
#include "highgui/window_keys.h"
#include "highgui/picture_text.h"

namespace calibrate {
namespace {

const char* const trackbarWindow = "Create Mask";
const char* const previewWindow = "Windows";
// 8-bit hue ends here; the other four bounds run to 255.
constexpr int hueMax = 179;
constexpr int channelMax = 255;

// In the order they are created and read: the lower bound, then the upper.
const std::array<const char*, 6> trackbars = {"Lower H", "Lower S", "Lower V",
                                              "Upper H", "Upper S", "Upper V"};

// Wide open, so that an untouched preview shows the whole picture.
const store::MaskParams startBounds{{0, 0, 0}, {hueMax, channelMax, channelMax}};

constexpr int learnKey = 'l';
// Frames whose median is the screen's own picture when learning starts.
constexpr size_t recentCount = 7;
// Frames from 'L' until the colour is learned: about three seconds of a
// webcam, time to bring the light onto the screen and hold it still.
constexpr int learningFrames = 90;

const char* const tuningGuide = QT_TRANSLATE_NOOP("MaskWindows",
    "Move the trackbars until only the light stays in 'Windows'.\n"
    "To learn the light's colour: keep the light off the screen and press 'L', then hold the light still on "
    "the screen while this window counts down.\n"
    "'ENTER' saves the mask, 'ESC' gives up.");

std::string learningGuide(int framesLeft) {
    return QCoreApplication::translate("MaskWindows", "Hold the light still on the screen: its colour is learned in %1 frames.\n"
                                       "'ENTER' learns it at once, 'ESC' gives up.")
        .arg(framesLeft)
        .toStdString();
}

// While the light's colour is learned, the preview is the plain picture with
// what to do and the frames left written across it.
void showLearning(const cv::Mat& square, int framesLeft, int previewSide, PreviewBuffers& buffers) {
    cv::resize(square, buffers.shown, cv::Size(previewSide, previewSide), 0, 0, cv::INTER_AREA);
    const QString text = QCoreApplication::translate("MaskWindows", "hold the light still on the screen: %1").arg(framesLeft);
    platform::writeText(buffers.shown, text, cv::Point(10, 30), {0.6, Qt::white, Qt::black});
    platform::openWindow(previewWindow);
    cv::imshow(previewWindow, buffers.shown);
}

void setTrackbars(const store::MaskParams& bounds) {
    for (size_t i = 0; i < trackbars.size(); ++i)
        cv::setTrackbarPos(trackbars[i], trackbarWindow, i < 3 ? bounds.lower[i] : bounds.upper[i - 3]);
}

// The light's colour from the picture with it held on the screen, compared
// with the screen's own; the trackbars take the learned bounds, and the user
// learns how much of the picture they match.
void learnFrom(const cv::Mat& screen, const cv::Mat& square, Dialogue& dialogue, cv::Mat& hsv,
               PreviewBuffers& buffers, Dialogue::Then then) {
    NoLight why = NoLight::nothingChanged;
    const auto learned = learnLightColour(screen, square, &why);
    if (!learned) {
        dialogue.noLightFound(why, std::move(then));
        return;
    }
    setTrackbars(*learned);
    cv::cvtColor(square, hsv, cv::COLOR_BGR2HSV);
    colourMask(hsv, *learned, buffers.mask, buffers.maskPart);
    dialogue.lightLearned(matchedShare(buffers.mask) * 100, std::move(then));
}

// Opens both windows side by side before the first preview; gives the
// preview's side. `then` runs once the user read how the trackbars work.
int openTrackbars(Dialogue& dialogue, Dialogue::Then then) {
    platform::openWindow(trackbarWindow);
    for (size_t i = 0; i < trackbars.size(); ++i) {
        // A null value pointer leaves HighGUI nothing to write to after this call.
        cv::createTrackbar(trackbars[i], trackbarWindow, nullptr, i % 3 == 0 ? hueMax : channelMax, noFunc);
        const auto& bound = i < 3 ? startBounds.lower : startBounds.upper;
        cv::setTrackbarPos(trackbars[i], trackbarWindow, bound[i % 3]);
    }
    showGuide(trackbarWindow, QCoreApplication::translate("MaskWindows", tuningGuide).toStdString());
    widenTrackbars(trackbarWindow);
    platform::openWindow(previewWindow);
    const int previewSide = placeMaskWindows(trackbarWindow, previewWindow);
    dialogue.explainTrackbars(std::move(then));
    return previewSide;
}

}  // namespace

store::MaskParams automaticMaskParams() { return {{100, 50, 20}, {130, 255, 255}}; }

store::MaskParams manualMaskParams(const store::MaskParams& last) {
    store::MaskParams maskparams = last;
    for (size_t i = 0; i < trackbars.size(); ++i) {
        auto& bound = i < 3 ? maskparams.lower : maskparams.upper;
        if (const auto pos = platform::trackbarPos(trackbars[i], trackbarWindow)) bound[i % 3] = *pos;
    }
    return maskparams;
}

void showMaskCreation(const store::MaskParams& maskparams, const cv::Mat& frame, const cv::Mat& hsv,
                      int previewSide, PreviewBuffers& buffers) {
    colourMask(hsv, maskparams, buffers.mask, buffers.maskPart);
    // A reused destination keeps the last frame's pixels outside the mask.
    buffers.masked.create(frame.size(), frame.type());
    buffers.masked.setTo(cv::Scalar::all(0));
    cv::bitwise_and(frame, frame, buffers.masked, buffers.mask);
    cv::resize(buffers.masked, buffers.shown, cv::Size(previewSide, previewSide), 0, 0, cv::INTER_AREA);
    platform::openWindow(previewWindow);
    cv::imshow(previewWindow, buffers.shown);
}

void noFunc(int, void*) {}

MaskCreation::MaskCreation(platform::FrameFeed& feed, platform::WindowKeys& keys, Dialogue& dialogue, cv::Mat mat,
                           cv::Mat& square, QObject* parent)
    : QObject(parent),
      feed_(feed),
      keys_(keys),
      dialogue_(dialogue),
      mat_(std::move(mat)),
      square_(square),
      recent_(recentCount),
      previewSide_(squareSide),
      maskparams_(startBounds) {}

void MaskCreation::maskImage() {
    feed_.handTo([this](const cv::Mat& frame) { takeFrame(frame); });
}

void MaskCreation::takeFrame(const cv::Mat& frame) {
    warpFrame(frame, mat_, square_);
    if (!selected_) {
        selected_ = true;
        feed_.handTo({});
        const QPointer<MaskCreation> self = this;
        // The frame the choice was made over is the first one worked on.
        const cv::Mat held = frame.clone();
        dialogue_.chooseAutomatic([self, held](bool automatic) {
            if (!self || self->over_) return;
            if (automatic) {
                self->finish(automaticMaskParams());
                return;
            }
            self->previewSide_ = openTrackbars(self->dialogue_, self->resumed([self, held] { self->takeFrame(held); }));
        });
        return;
    }
    square_.copyTo(recent_[seen_++ % recentCount]);
    cv::cvtColor(square_, hsv_, cv::COLOR_BGR2HSV);
    maskparams_ = manualMaskParams(maskparams_);
    if (screen_.empty()) {
        showMaskCreation(maskparams_, square_, hsv_, previewSide_, preview_);
    } else {
        showGuide(trackbarWindow, learningGuide(learningLeft_));
        showLearning(square_, learningLeft_, previewSide_, preview_);
    }
    if (placingPasses_-- > 0) keepMaskWindowsPlaced(trackbarWindow, previewWindow);
    keys_.watch(trackbarWindow);
    keys_.watch(previewWindow);
    // One key a frame, acted on whatever it is: a key taken and then ignored
    // would be a press the user has to repeat.
    actOn(keys_.next());
    if (!over_ && !screen_.empty() && --learningLeft_ <= 0) learn();
}

// The screen's picture is let go at once: one learning per 'L'.
void MaskCreation::learn() {
    const cv::Mat screen = screen_;
    screen_.release();
    feed_.handTo({});
    learnFrom(screen, square_, dialogue_, hsv_, preview_,
              resumed([this] {
                  showGuide(trackbarWindow, QCoreApplication::translate("MaskWindows", tuningGuide).toStdString());
              }));
}

// Frames come again once the user answered, after `step`; nothing when the
// mask creation ended or went meanwhile.
Dialogue::Then MaskCreation::resumed(std::function<void()> step) {
    const QPointer<MaskCreation> self = this;
    return [self, step] {
        if (!self || self->over_) return;
        self->maskImage();
        step();
    };
}

void MaskCreation::actOn(int key) {
    if (key == platform::escKey) {
        platform::closeAllWindows();
        finish(std::nullopt);
    } else if (key == learnKey) {
        const size_t filled = std::min(seen_, recentCount);
        screen_ = screenWithoutLight({recent_.begin(), recent_.begin() + long(filled)});
        learningLeft_ = learningFrames;
    } else if (key == platform::enterKey && !screen_.empty()) {
        learn();
    } else if (key == platform::enterKey) {
        platform::closeAllWindows();
        finish(maskparams_);
    }
}

void MaskCreation::finish(std::optional<store::MaskParams> maskparams) {
    if (over_) return;
    over_ = true;
    feed_.handTo({});
    QMetaObject::invokeMethod(this, [this, maskparams] { emit finished(maskparams); }, Qt::QueuedConnection);
}

}  // namespace calibrate
