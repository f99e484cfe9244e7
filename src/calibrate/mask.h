#pragma once
#include <opencv2/core/mat.hpp>
#include <optional>

#include "platform/camera.h"
#include "store/profile.h"

namespace calibrate {

// The bounds the user chose for the light, by the automatic method or on the
// six trackbars against a live preview. Nothing when the user pressed ESC or
// the camera failed; the camera is then released and every HighGUI window
// closed. Otherwise the camera stays open for its owner.
std::optional<store::MaskParams> maskImage(platform::Camera& cap, const cv::Mat& mat);

// Fixed bounds that isolate a blue light.
store::MaskParams automaticMaskParams();

struct ManualBounds {
    store::MaskParams maskparams;
    bool saved = false;  // Enter was pressed: these bounds are final
};

// Reads the six trackbars of "Create Mask", then polls for Enter, which closes
// that window. A trackbar that cannot be read keeps its value from `last`.
ManualBounds manualMaskParams(const store::MaskParams& last);

// What the preview keeps from one frame to the next.
struct PreviewBuffers {
    cv::Mat mask;
    cv::Mat masked;
};

// Shows `frame` in "Windows" with every pixel outside the bounds black; when
// the bounds are final, closes every HighGUI window right after.
void showMaskCreation(const store::MaskParams& maskparams, const cv::Mat& frame, const cv::Mat& hsv,
                      bool saved, PreviewBuffers& buffers);

// The trackbars' change handler: the bounds are read once a frame instead.
void noFunc(int pos, void* userdata);

}  // namespace calibrate
