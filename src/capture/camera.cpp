// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/camera.h"

#include <QCoreApplication>
#include <filesystem>

#include <opencv2/videoio.hpp>

#include "platform/camera_problem.h"
#include "platform/camera_source.h"

namespace platform {
namespace {

// A stalled camera gives read() this long before it counts as gone, as
// OpenCV's own V4L2 read waits about as long before failing.
constexpr auto readPatience = std::chrono::seconds(10);

// Devices are opened through V4L2 with the smallest frame queue; files and
// addresses through FFmpeg; a refused setting not at all.
CaptureThread::Opener openerFor(const CameraSource& source) {
    const std::string target = source.target;
    switch (source.route) {
        case CameraRoute::deviceIndex:
        case CameraRoute::devicePath:
            return [target, byIndex = source.route == CameraRoute::deviceIndex](cv::VideoCapture& capture) {
                const bool opened =
                    byIndex ? capture.open(std::stoi(target), cv::CAP_V4L2) : capture.open(target, cv::CAP_V4L2);
                // Drivers that ignore this still leave no queue behind: the
                // capture thread drains it and keeps only the newest frame.
                if (opened) capture.set(cv::CAP_PROP_BUFFERSIZE, 1);
            };
        case CameraRoute::file:
        case CameraRoute::address:
            return [target](cv::VideoCapture& capture) { capture.open(target, cv::CAP_FFMPEG); };
        case CameraRoute::refused:
            break;
    }
    return [](cv::VideoCapture&) {};
}

// A file on disk is a recording to replay at its own pace; a pipe or an
// address is a live stream.
bool isRecording(const CameraSource& source) {
    std::error_code error;
    return source.route == CameraRoute::file && std::filesystem::is_regular_file(source.target, error);
}

// Only a camera device has controls; files and streams show what they hold.
bool isDevice(const CameraSource& source) {
    return source.route == CameraRoute::deviceIndex || source.route == CameraRoute::devicePath;
}

class VideoCamera : public Camera {
public:
    VideoCamera(const std::string& setting, const CameraSource& source)
        : source_(setting), device_(isDevice(source)), capture_(setting, openerFor(source), isRecording(source)) {}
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
    void setControls(const CameraControls& controls) override {
        if (device_) capture_.setControls(controls);
    }
    ControlsAnswer controlsAnswer() const override {
        return device_ ? capture_.controlsAnswer() : ControlsAnswer{ControlsAnswer::State::recorded, {}};
    }
    void release() override { capture_.release(); }

private:
    std::string source_;
    bool device_;
    CaptureThread capture_;
};

}  // namespace

std::unique_ptr<Camera> openCameraAt(const std::string& source) {
    return std::make_unique<VideoCamera>(source, cameraSource(source));
}

CameraFactory cameraOf(const Devices& devices, const std::string& source, const std::string& action,
                       const CameraControls& controls) {
    const CameraFactory open = devices.openCamera ? devices.openCamera : [source] { return openCameraAt(source); };
    return [open, action, controls] {
        std::unique_ptr<Camera> camera = open();
        if (!camera) return camera;
        camera->setRetryAction(action);
        camera->setControls(controls);
        return camera;
    };
}

std::string cameraName(const std::string& source) {
    if (source.empty()) return QCoreApplication::translate("CameraProblem", "camera device 0").toStdString();
    if (isDeviceIndex(source))
        return QCoreApplication::translate("CameraProblem", "camera device %1").arg(source.c_str()).toStdString();
    return QCoreApplication::translate("CameraProblem", "camera \"%1\"").arg(QString::fromStdString(source)).toStdString();
}

// A double stands in for the default camera.
std::string Camera::noPictureMessage() const { return unexplainedNoPicture(cameraName(""), retryAction_); }

}  // namespace platform
