#include "support/scripted_camera.h"

#include "platform/camera.h"
#include "platform/keys.h"
#include "support/highgui_window.h"
#include "support/x_click.h"

namespace {

class ScriptedCamera : public platform::Camera {
public:
    ScriptedCamera(CameraScript script, std::shared_ptr<CameraLog> log)
        : script_(std::move(script)), log_(std::move(log)) {
        ++log_->opened;
    }

    bool read(cv::Mat& frame) override {
        ++log_->reads;
        if (!script_.steps.empty() && script_.steps.front()()) script_.steps.pop_front();
        if (released_ || served_ >= script_.frameLimit || script_.picture.empty()) return false;
        ++served_;
        script_.picture.copyTo(frame);
        return true;
    }

    void setExposure(double value) override { log_->exposures.push_back(value); }

    void release() override {
        ++log_->released;
        released_ = true;
    }

private:
    CameraScript script_;
    std::shared_ptr<CameraLog> log_;
    int served_ = 0;
    bool released_ = false;
};

}  // namespace

std::shared_ptr<CameraLog> useScriptedCameras(std::vector<CameraScript> scripts) {
    auto log = std::make_shared<CameraLog>();
    auto pending = std::make_shared<std::deque<CameraScript>>(scripts.begin(), scripts.end());
    platform::setCameraFactory([log, pending] {
        CameraScript script;
        if (!pending->empty()) {
            script = std::move(pending->front());
            pending->pop_front();
        }
        return std::make_unique<ScriptedCamera>(std::move(script), log);
    });
    return log;
}

Step pressKey(int key) {
    return [key] {
        platform::scriptKeys({key});
        return true;
    };
}

Step waitUntil(std::function<bool()> done) { return done; }

Step pause(int frames) {
    auto left = std::make_shared<int>(frames);
    return [left] { return (*left)-- <= 0; };
}

Step act(std::function<void()> action) {
    return [action] {
        action();
        return true;
    };
}

Step clickPicture(const char* title, cv::Point p) {
    return [title, p] {
        const auto screen = picturePointOnScreen(title, p);
        if (!screen) return false;
        xClick(*screen);
        return true;
    };
}
