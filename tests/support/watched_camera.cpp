/*
 * Installs a camera factory whose cameras play a test's frames and report to it before each one.
 * Every camera opened has its own position in the frames, while all of them count into the one log
 * the caller holds.
 */
#include "support/watched_camera.h"

namespace {

class WatchedCamera : public platform::Camera {
public:
    WatchedCamera(std::vector<cv::Mat> frames, std::function<void(int)> watch,
                  std::shared_ptr<CameraLog> log)
        : frames_(std::move(frames)), watch_(std::move(watch)), log_(std::move(log)) {
        ++log_->opened;
    }

    bool read(cv::Mat& frame) override {
        ++log_->reads;
        if (released_) return false;
        // Called before the check for the end: with two frames, watch gets 0, 1 and 2, then 2
        // again on each further read until release.
        watch_(served_);
        if (served_ >= static_cast<int>(frames_.size())) return false;
        frames_[served_++].copyTo(frame);
        return true;
    }

    void setExposure(double value) override { log_->exposures.push_back(value); }

    void release() override {
        ++log_->released;
        released_ = true;
    }

private:
    std::vector<cv::Mat> frames_;
    std::function<void(int)> watch_;
    std::shared_ptr<CameraLog> log_;
    int served_ = 0;
    bool released_ = false;
};

}  // namespace

std::shared_ptr<CameraLog> useWatchedCamera(std::vector<cv::Mat> frames,
                                            std::function<void(int served)> watch) {
    auto log = std::make_shared<CameraLog>();
    platform::setCameraFactory([frames, watch, log] {
        return std::make_unique<WatchedCamera>(frames, watch, log);
    });
    return log;
}
