#include "calibrate/mask.h"

#include <array>
#include <opencv2/core.hpp>
#include <opencv2/highgui.hpp>
#include <opencv2/imgproc.hpp>

#include "calibrate/warp.h"
#include "platform/highgui.h"
#include "platform/keys.h"
#include "sharedmodules/messagebox.h"

namespace calibrate {
namespace {

const char* const trackbarWindow = "Create Mask";
const char* const previewWindow = "Windows";

// In the order they are created and read: the lower bound, then the upper.
const std::array<const char*, 6> trackbars = {"Lower H", "Lower S", "Lower V",
                                              "Upper H", "Upper S", "Upper V"};

// Wide open, so that an untouched preview shows the whole picture.
const store::MaskParams startBounds{{0, 0, 0}, {255, 255, 255}};

// Every per-frame buffer of one mask creation.
struct FrameBuffers {
    cv::Mat frame;
    cv::Mat warped;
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

void openTrackbars() {
    platform::openWindow(trackbarWindow);
    for (size_t i = 0; i < trackbars.size(); ++i) {
        // A null value pointer leaves HighGUI nothing to write to after this call.
        cv::createTrackbar(trackbars[i], trackbarWindow, nullptr, 255, noFunc);
        const auto& bound = i < 3 ? startBounds.lower : startBounds.upper;
        cv::setTrackbarPos(trackbars[i], trackbarWindow, bound[i % 3]);
    }
    sharedmodules::popUp("Info",
                         "Press 'ENTER' to save the mask.\nFor more info on how to create a "
                         "manual mask, click 'How to Use'.",
                         sharedmodules::BoxKind::information);
}

std::optional<store::MaskParams> failed(platform::Camera& cap) {
    cap.release();
    platform::closeAllWindows();
    return std::nullopt;
}

}  // namespace

store::MaskParams automaticMaskParams() { return {{100, 50, 20}, {130, 255, 255}}; }

ManualBounds manualMaskParams(const store::MaskParams& last) {
    ManualBounds result{last, false};
    for (size_t i = 0; i < trackbars.size(); ++i) {
        auto& bound = i < 3 ? result.maskparams.lower : result.maskparams.upper;
        if (const auto pos = platform::trackbarPos(trackbars[i], trackbarWindow))
            bound[i % 3] = *pos;
    }
    if (platform::waitKey(1) == platform::enterKey) {
        platform::closeWindow(trackbarWindow);
        result.saved = true;
    }
    return result;
}

void showMaskCreation(const store::MaskParams& maskparams, const cv::Mat& frame, const cv::Mat& hsv,
                      bool saved, PreviewBuffers& buffers) {
    const auto& lo = maskparams.lower;
    const auto& up = maskparams.upper;
    cv::inRange(hsv, cv::Scalar(lo[0], lo[1], lo[2]), cv::Scalar(up[0], up[1], up[2]),
                buffers.mask);
    // A reused destination keeps the last frame's pixels outside the mask.
    buffers.masked.create(frame.size(), frame.type());
    buffers.masked.setTo(cv::Scalar::all(0));
    cv::bitwise_and(frame, frame, buffers.masked, buffers.mask);
    platform::openWindow(previewWindow);
    cv::imshow(previewWindow, buffers.masked);
    if (saved) platform::closeAllWindows();
}

void noFunc(int, void*) {}

std::optional<store::MaskParams> maskImage(platform::Camera& cap, const cv::Mat& mat) {
    FrameBuffers buffers;
    bool selected = false;
    bool automatic = false;
    bool saved = false;
    store::MaskParams maskparams = startBounds;
    for (;;) {
        if (!cap.read(buffers.frame)) return failed(cap);
        warpFrame(buffers.frame, mat, buffers.warped);
        cv::cvtColor(buffers.warped, buffers.hsv, cv::COLOR_BGR2HSV);
        if (!selected) {
            automatic = askAutomatic();
            if (!automatic) openTrackbars();
            selected = true;
        }
        if (!saved && automatic) {
            maskparams = automaticMaskParams();
            saved = true;
        } else if (!saved) {
            const ManualBounds manual = manualMaskParams(maskparams);
            maskparams = manual.maskparams;
            saved = manual.saved;
            showMaskCreation(maskparams, buffers.warped, buffers.hsv, saved, buffers.preview);
        }
        if (saved) return maskparams;
        if (platform::waitKey(1) == platform::escKey) return failed(cap);
        if (platform::waitKey(1) == platform::enterKey) {
            platform::closeWindow(trackbarWindow);
            saved = true;
        }
    }
}

}  // namespace calibrate
