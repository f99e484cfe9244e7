// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/camera.h"

#include <filesystem>

#include <opencv2/videoio.hpp>

#include "platform/camera_problem.h"

namespace platform {
namespace {

// A stalled camera gives read() this long before it counts as gone, as
// OpenCV's own V4L2 read waits about as long before failing.
constexpr auto readPatience = std::chrono::seconds(10);

CaptureThread::Opener openerFor(const std::string& setting) {
    if (setting.empty() || isDeviceIndex(setting)) {
        const int index = setting.empty() ? 0 : std::stoi(setting);
        return [index](cv::VideoCapture& capture) {
            if (!capture.open(index, cv::CAP_V4L2)) return;
            // Drivers that ignore this still leave no queue behind: the
            // capture thread drains it and keeps only the newest frame.
            capture.set(cv::CAP_PROP_BUFFERSIZE, 1);
        };
    }
    return [setting](cv::VideoCapture& capture) { capture.open(setting); };
}

// A file on disk is a recording to replay at its own pace; anything else
// OpenCV opens by name is a live stream.
bool isRecording(const std::string& setting) {
    std::error_code error;
    return !setting.empty() && !isDeviceIndex(setting) && std::filesystem::is_regular_file(setting, error);
}

class VideoCamera : public Camera {
public:
    explicit VideoCamera(const std::string& source)
        : source_(source), capture_(source, openerFor(source), isRecording(source)) {}
    bool read(cv::Mat& frame) override {
        return readWithin(frame, std::chrono::duration_cast<std::chrono::milliseconds>(readPatience)) ==
               ReadResult::frame;
    }
    ReadResult readWithin(cv::Mat& frame, std::chrono::milliseconds timeout) override {
        return capture_.read(frame, timeout);
    }
    bool notifyOnFrame(std::function<void()> notifier) override {
        capture_.setNotifier(std::move(notifier));
        return true;
    }
    // The real device or file is looked at to say what is wrong with it.
    std::string noPictureMessage() const override {
        return cameraProblem(source_, cameraName(source_), retryAction_);
    }
    void skipWaiting() override { capture_.skipWaiting(); }
    void setExposure(double value) override { capture_.setExposure(value); }
    void release() override { capture_.release(); }

private:
    std::string source_;
    CaptureThread capture_;
};

}  // namespace

std::unique_ptr<Camera> openCameraAt(const std::string& source) { return std::make_unique<VideoCamera>(source); }

CameraFactory cameraOf(const Devices& devices, const std::string& source, const std::string& action) {
    const CameraFactory open = devices.openCamera ? devices.openCamera : [source] { return openCameraAt(source); };
    return [open, action] {
        std::unique_ptr<Camera> camera = open();
        if (camera) camera->setRetryAction(action);
        return camera;
    };
}

std::string cameraName(const std::string& source) {
    if (source.empty()) return "camera device 0";
    if (isDeviceIndex(source)) return "camera device " + source;
    return "camera \"" + source + "\"";
}

// A double stands in for the default camera.
std::string Camera::noPictureMessage() const { return unexplainedNoPicture(cameraName(""), retryAction_); }

}  // namespace platform
