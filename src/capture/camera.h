// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <opencv2/core/mat.hpp>

#include "capture/camera_controls.h"
#include "capture/capture_thread.h"
#include "platform/devices.h"

namespace platform {

// The one camera of a calibration or tracking run.
class Camera {
public:
    virtual ~Camera() = default;
    // False when no frame comes (device missing, unplugged, recording ended).
    virtual bool read(cv::Mat& frame) = 0;
    // The newest frame, waiting at most `timeout`: stalled means the camera
    // is still open but showed nothing new; ended means it is gone or the
    // recording is over. A camera that shows nothing within 5 s of opening
    // has ended. Doubles that only know read() end where read() fails.
    virtual ReadResult readWithin(cv::Mat& frame, std::chrono::milliseconds timeout) {
        (void)timeout;
        return read(frame) ? ReadResult::frame : ReadResult::ended;
    }
    // From now on `notifier` is called, from any thread, whenever a newer
    // frame is there or the camera has ended. False when this camera cannot
    // tell: its reads then make each frame as they are asked.
    virtual bool notifyOnFrame(std::function<void()> notifier) {
        (void)notifier;
        return false;
    }
    // Frames that came until now are not handed out: the next one is newer.
    virtual void skipWaiting() {}
    // Why no picture came, as the user can act on it; by default the
    // advice for a camera that is not there or busy.
    virtual std::string noPictureMessage() const;
    // The button the user clicked to open it, named in noPictureMessage as
    // the one to click again.
    void setRetryAction(const std::string& action) { retryAction_ = action; }
    // Exposure, white balance and focus by hand from the next frame on; a
    // recording or a stream is left as it came.
    virtual void setControls(const CameraControls& controls) = 0;
    // What the camera made of the controls last set.
    virtual ControlsAnswer controlsAnswer() const = 0;
    // Never waits for a driver that does not answer.
    virtual void release() = 0;

protected:
    std::string retryAction_ = "START";
};

// Opens `source`: a device index (device 0 when empty) or path, a video file
// or an http, https or rtsp address, as cameraSource() routes it. A file is
// replayed at its own frame rate. A camera that cannot be opened, or whose
// setting is refused, still comes back; its reads fail. Opening goes on off
// the calling thread.
std::unique_ptr<Camera> openCameraAt(const std::string& source);

// The camera `devices` open: their own, or else the real one at `source`;
// `action` is the button that opened it (see Camera::setRetryAction). Each
// camera is set to `controls` as it opens.
CameraFactory cameraOf(const Devices& devices, const std::string& source, const std::string& action,
                       const CameraControls& controls);

// How the user knows the camera at `source`: "camera device 0" or the source.
std::string cameraName(const std::string& source);

}  // namespace platform
