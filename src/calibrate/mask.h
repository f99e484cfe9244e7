// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include <QObject>
#include <opencv2/core/mat.hpp>

#include "store/profile.h"

namespace platform {
class FrameFeed;
class WindowKeys;
}  // namespace platform

namespace calibrate {

class Dialogue;

// Fixed bounds that isolate a blue light.
store::MaskParams automaticMaskParams();

// The six trackbars of "Create Mask". A trackbar that cannot be read keeps
// its value from `last`.
store::MaskParams manualMaskParams(const store::MaskParams& last);

// What the preview keeps from one frame to the next.
struct PreviewBuffers {
    cv::Mat mask;
    cv::Mat maskPart;
    cv::Mat masked;
    cv::Mat shown;
};

// Shows `frame` in "Windows", scaled to previewSide pixels square, with every
// pixel outside the bounds black.
void showMaskCreation(const store::MaskParams& maskparams, const cv::Mat& frame, const cv::Mat& hsv,
                      int previewSide, PreviewBuffers& buffers);

// The bounds the user chooses for the light, by the automatic method or on
// the six trackbars against a live preview, from the frames of `feed` and
// the keys of `keys`. Ends with nothing on ESC, and every HighGUI window is
// then closed; the camera stays with its owner however it ends. `square`
// holds the last frame straightened onto the working square, for judging
// the bounds by.
class MaskCreation : public QObject {
    Q_OBJECT
public:
    MaskCreation(platform::FrameFeed& feed, platform::WindowKeys& keys, Dialogue& dialogue, cv::Mat mat,
                 cv::Mat& square, QObject* parent = nullptr);

    // Takes frames from now on.
    void maskImage();

signals:
    // Emitted once, from the event loop; the feed is no longer taken from.
    void finished(std::optional<store::MaskParams> maskparams);

private:
    void takeFrame(const cv::Mat& frame);
    void actOn(int key);
    // The light's colour from this frame against the screen's own picture.
    void learn();
    std::function<void()> resumed(std::function<void()> step);
    void finish(std::optional<store::MaskParams> maskparams);

    platform::FrameFeed& feed_;
    platform::WindowKeys& keys_;
    Dialogue& dialogue_;
    cv::Mat mat_;
    cv::Mat& square_;
    cv::Mat hsv_;
    PreviewBuffers preview_;
    std::vector<cv::Mat> recent_;
    size_t seen_ = 0;
    bool selected_ = false, over_ = false;
    int previewSide_;
    int placingPasses_ = 30;  // about a second: the window manager has framed both by then
    store::MaskParams maskparams_;
    cv::Mat screen_;  // the screen's own picture while the light's colour is learned
    int learningLeft_ = 0;  // frames until it is learned
};

// The trackbars' change handler: the bounds are read once a frame instead.
void noFunc(int pos, void* userdata);

}  // namespace calibrate
