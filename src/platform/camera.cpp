#include "platform/camera.h"

#include <cstdlib>

#include <opencv2/videoio.hpp>

#include "platform/seams.h"

namespace platform {
namespace {

std::string cameraSetting() {
    const char* value = std::getenv("CORVANA_CAMERA");
    return value && *value ? value : "";
}

bool isDeviceIndex(const std::string& s) {
    return !s.empty() && s.size() < 6 && s.find_first_not_of("0123456789") == std::string::npos;
}

class VideoCamera : public Camera {
public:
    VideoCamera() {
        const std::string setting = cameraSetting();
        if (setting.empty())
            capture_.open(0);
        else if (isDeviceIndex(setting))
            capture_.open(std::stoi(setting));
        else
            capture_.open(setting);
    }
    bool read(cv::Mat& frame) override {
        return capture_.isOpened() && capture_.read(frame) && !frame.empty();
    }
    void setExposure(double value) override {
        if (capture_.isOpened()) capture_.set(cv::CAP_PROP_EXPOSURE, value);
    }
    void release() override { capture_.release(); }

private:
    cv::VideoCapture capture_;
};

}  // namespace

std::unique_ptr<Camera> openCamera() {
    if (const CameraFactory& factory = seams().cameraFactory) return factory();
    return std::make_unique<VideoCamera>();
}

std::string cameraName() {
    const std::string setting = cameraSetting();
    if (setting.empty()) return "camera device 0";
    if (isDeviceIndex(setting)) return "camera device " + setting;
    return "camera \"" + setting + "\"";
}

void setCameraFactory(CameraFactory factory) { seams().cameraFactory = std::move(factory); }

}  // namespace platform
