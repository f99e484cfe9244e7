// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibrate/mask.h"

#include <algorithm>
#include <array>
#include <cmath>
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
#include "platform/highgui.h"
#include "platform/keys.h"
#include "sharedmodules/messagebox.h"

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
const char* const holdLight = "hold the light on the screen and press Enter";

// Every per-frame buffer of one mask creation.
struct FrameBuffers {
    cv::Mat frame;
    cv::Mat hsv;
    PreviewBuffers preview;
    std::vector<cv::Mat> recent = std::vector<cv::Mat>(recentCount);
    size_t seen = 0;
};

// While the light's colour is learned, the preview is the plain picture with
// what to do written across it.
void showLearning(const cv::Mat& square, int previewSide, PreviewBuffers& buffers) {
    cv::resize(square, buffers.shown, cv::Size(previewSide, previewSide), 0, 0, cv::INTER_AREA);
    const cv::Point at(10, 30);
    cv::putText(buffers.shown, holdLight, at, cv::FONT_HERSHEY_SIMPLEX, 0.6, cv::Scalar::all(0), 4);
    cv::putText(buffers.shown, holdLight, at, cv::FONT_HERSHEY_SIMPLEX, 0.6, cv::Scalar::all(255), 1);
    platform::openWindow(previewWindow);
    cv::imshow(previewWindow, buffers.shown);
}

void setTrackbars(const store::MaskParams& bounds) {
    for (size_t i = 0; i < trackbars.size(); ++i)
        cv::setTrackbarPos(trackbars[i], trackbarWindow, i < 3 ? bounds.lower[i] : bounds.upper[i - 3]);
}

// The light's colour from the picture with it held on the screen, compared
// with the screen's own; the trackbars take the learned bounds, and a box
// tells how much of the picture they match.
void learnFrom(const cv::Mat& screen, const cv::Mat& square, FrameBuffers& buffers) {
    const auto learned = learnLightColour(screen, square);
    if (!learned) {
        sharedmodules::warning("No light found",
                               "No small, bright, coloured spot differs from the screen's own picture. Keep the "
                               "light off the screen, press 'L', then hold the light on the screen and press "
                               "'ENTER'.");
        return;
    }
    setTrackbars(*learned);
    cv::cvtColor(square, buffers.hsv, cv::COLOR_BGR2HSV);
    colourMask(buffers.hsv, *learned, buffers.preview.mask, buffers.preview.maskPart);
    const long percent = std::lround(matchedShare(buffers.preview.mask) * 100);
    sharedmodules::popUp("Light learned",
                         "The light's colour range matches " + std::to_string(percent) +
                             " % of the camera picture.\nPress 'ENTER' to save the mask, or 'L' to learn it again.",
                         sharedmodules::BoxKind::information);
}

bool askAutomatic() {
    return sharedmodules::popUp(
        "Select a masking method",
        "Would you like to automatically generate a mask?\nPress 'No' to manually create a "
        "mask.\n\nIf unsure, automatic mask generation is recommended",
        sharedmodules::BoxKind::question);
}

// Opens both windows side by side before the first preview; gives the
// preview's side.
int openTrackbars() {
    platform::openWindow(trackbarWindow);
    for (size_t i = 0; i < trackbars.size(); ++i) {
        // A null value pointer leaves HighGUI nothing to write to after this call.
        cv::createTrackbar(trackbars[i], trackbarWindow, nullptr, i % 3 == 0 ? hueMax : channelMax, noFunc);
        const auto& bound = i < 3 ? startBounds.lower : startBounds.upper;
        cv::setTrackbarPos(trackbars[i], trackbarWindow, bound[i % 3]);
    }
    widenTrackbars(trackbarWindow);
    platform::openWindow(previewWindow);
    const int previewSide = placeMaskWindows(trackbarWindow, previewWindow);
    sharedmodules::popUp("Info",
                         "Hold the light in front of the camera and move the trackbars in 'Create Mask' until "
                         "only the light stays in 'Windows':\n"
                         "- Lower H and Upper H: the range of the light's hue (its colour);\n"
                         "- Lower S and Upper S: the range of its saturation (how strong the colour is);\n"
                         "- Lower V and Upper V: the range of its value (how bright it is).\n\n"
                         "Press 'ENTER' to save the mask, 'ESC' to give up the calibration.\n\n"
                         "To learn the colour of your light, keep it off the screen and press 'L'.",
                         sharedmodules::BoxKind::information);
    return previewSide;
}

std::optional<store::MaskParams> failed(platform::Camera& cap) {
    cap.release();
    platform::closeAllWindows();
    return std::nullopt;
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

std::optional<store::MaskParams> maskImage(platform::Camera& cap, platform::Keys& keys, const cv::Mat& mat,
                                           cv::Mat& square) {
    FrameBuffers buffers;
    bool selected = false;
    bool automatic = false;
    int previewSide = squareSide;
    int placingPasses = 30;  // about a second: the window manager has framed both by then
    store::MaskParams maskparams = startBounds;
    cv::Mat screen;  // the screen's own picture while the light's colour is learned
    for (;;) {
        if (!cap.read(buffers.frame)) return failed(cap);
        warpFrame(buffers.frame, mat, square);
        if (!selected) {
            automatic = askAutomatic();
            if (!automatic) previewSide = openTrackbars();
            selected = true;
        }
        if (automatic) return automaticMaskParams();
        square.copyTo(buffers.recent[buffers.seen++ % recentCount]);
        cv::cvtColor(square, buffers.hsv, cv::COLOR_BGR2HSV);
        maskparams = manualMaskParams(maskparams);
        if (screen.empty())
            showMaskCreation(maskparams, square, buffers.hsv, previewSide, buffers.preview);
        else
            showLearning(square, previewSide, buffers.preview);
        if (placingPasses-- > 0) keepMaskWindowsPlaced(trackbarWindow, previewWindow);
        // One read a pass, acted on whatever it is: a key read and then
        // ignored would be a press the user has to repeat.
        const int key = keys.waitKey(1);
        if (key == platform::escKey) return failed(cap);
        if (key == learnKey) {
            const size_t filled = std::min(buffers.seen, recentCount);
            screen = screenWithoutLight({buffers.recent.begin(), buffers.recent.begin() + long(filled)});
            continue;
        }
        if (key == platform::enterKey && !screen.empty()) {
            learnFrom(screen, square, buffers);
            screen.release();
            continue;
        }
        if (key == platform::enterKey) {
            platform::closeAllWindows();
            return maskparams;
        }
    }
}

}  // namespace calibrate
