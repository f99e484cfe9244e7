#include "support/fake_camera.h"

FakeCamera::FakeCamera(std::vector<cv::Mat> frames, std::shared_ptr<CameraLog> log)
    : frames_(std::move(frames)), log_(std::move(log)) {
    ++log_->opened;
}

bool FakeCamera::read(cv::Mat& frame) {
    ++log_->reads;
    if (next_ >= frames_.size()) return false;
    frames_[next_++].copyTo(frame);
    return true;
}

void FakeCamera::setExposure(double value) { log_->exposures.push_back(value); }

void FakeCamera::release() {
    ++log_->released;
    next_ = frames_.size();
}

std::shared_ptr<CameraLog> useFakeCamera(std::vector<cv::Mat> frames) {
    auto log = std::make_shared<CameraLog>();
    platform::setCameraFactory([frames, log] { return std::make_unique<FakeCamera>(frames, log); });
    return log;
}

void restoreCamera() { platform::setCameraFactory(nullptr); }
