#pragma once
#include <functional>
#include <memory>
#include <string>

#include <opencv2/core/mat.hpp>

#include "platform/seams.h"

namespace platform {

// The one camera of a calibration or tracking run.
class Camera {
public:
    virtual ~Camera() = default;
    // False when no frame comes (device missing, unplugged, recording ended).
    virtual bool read(cv::Mat& frame) = 0;
    virtual void setExposure(double value) = 0;
    virtual void release() = 0;
};

// Opens device 0, or what CORVANA_CAMERA names: another device index, a video
// file or a stream address. A camera that cannot be opened still comes back;
// its reads fail.
std::unique_ptr<Camera> openCamera();

// How the user knows the camera: "camera device 0" or the CORVANA_CAMERA value.
std::string cameraName();

// Tests replace the real camera; an empty factory restores it.
void setCameraFactory(CameraFactory factory);

}  // namespace platform
