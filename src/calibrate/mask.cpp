// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibrate/mask.h"

#include <array>
#include <opencv2/core.hpp>
#include <opencv2/highgui.hpp>
#include <opencv2/imgproc.hpp>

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

// Every per-frame buffer of one mask creation.
struct FrameBuffers {
    cv::Mat frame;
    cv::Mat hsv;
    PreviewBuffers preview;
};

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
                         "Press 'ENTER' to save the mask, 'ESC' to give up the calibration.",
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
    const auto& lo = maskparams.lower;
    const auto& up = maskparams.upper;
    cv::inRange(hsv, cv::Scalar(lo[0], lo[1], lo[2]), cv::Scalar(up[0], up[1], up[2]),
                buffers.mask);
    // A reused destination keeps the last frame's pixels outside the mask.
    buffers.masked.create(frame.size(), frame.type());
    buffers.masked.setTo(cv::Scalar::all(0));
    cv::bitwise_and(frame, frame, buffers.masked, buffers.mask);
    cv::resize(buffers.masked, buffers.shown, cv::Size(previewSide, previewSide), 0, 0, cv::INTER_AREA);
    platform::openWindow(previewWindow);
    cv::imshow(previewWindow, buffers.shown);
}

void noFunc(int, void*) {}

std::optional<store::MaskParams> maskImage(platform::Camera& cap, const cv::Mat& mat, cv::Mat& square) {
    FrameBuffers buffers;
    bool selected = false;
    bool automatic = false;
    int previewSide = squareSide;
    int placingPasses = 30;  // about a second: the window manager has framed both by then
    store::MaskParams maskparams = startBounds;
    for (;;) {
        if (!cap.read(buffers.frame)) return failed(cap);
        warpFrame(buffers.frame, mat, square);
        if (!selected) {
            automatic = askAutomatic();
            if (!automatic) previewSide = openTrackbars();
            selected = true;
        }
        if (automatic) return automaticMaskParams();
        cv::cvtColor(square, buffers.hsv, cv::COLOR_BGR2HSV);
        maskparams = manualMaskParams(maskparams);
        showMaskCreation(maskparams, square, buffers.hsv, previewSide, buffers.preview);
        if (placingPasses-- > 0) keepMaskWindowsPlaced(trackbarWindow, previewWindow);
        // One read a pass, acted on whatever it is: a key read and then
        // ignored would be a press the user has to repeat.
        const int key = platform::waitKey(1);
        if (key == platform::escKey) return failed(cap);
        if (key == platform::enterKey) {
            platform::closeAllWindows();
            return maskparams;
        }
    }
}

}  // namespace calibrate
