// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <opencv2/core/mat.hpp>
#include <opencv2/videoio.hpp>

#include "capture/camera_controls.h"

namespace platform {

enum class ReadResult { frame, stalled, ended };

// What the kernel calls every capture thread (/proc/PID/task/TID/comm).
constexpr const char* captureThreadName = "corvana-capture";

// Reads a capture on its own thread and keeps only the newest frame, so the
// tracking run never works on a frame that waited in a queue. The thread is
// the only one that touches the VideoCapture; it opens it too, because an
// open that hangs must not hang the program.
//
// A capture stuck in its driver (an open or a read that never returns) is
// never waited for: release() leaves it behind, and the next capture of the
// same source takes it up again instead of starting another thread, so a
// source that hangs costs at most one thread however often it is opened.
class CaptureThread {
public:
    using Opener = std::function<void(cv::VideoCapture&)>;
    // Called on the capture thread whenever a newer frame is there or the
    // capture has ended; it must only hand the news on.
    using Notifier = std::function<void()>;

    // source: what is opened, to know a stuck capture of it again.
    // paceToFileRate: hand frames out at the recording's own frame rate.
    CaptureThread(const std::string& source, Opener open, bool paceToFileRate);
    ~CaptureThread();
    CaptureThread(const CaptureThread&) = delete;
    CaptureThread& operator=(const CaptureThread&) = delete;

    // A frame newer than the last one handed out, swapped into `frame`.
    ReadResult read(cv::Mat& frame, std::chrono::milliseconds timeout);
    void setNotifier(Notifier notifier);
    // Frames that came until now count as handed out: the next read waits
    // for a newer one.
    void skipWaiting();
    // Written on the capture thread before its next read.
    void setControls(const CameraControls& controls);
    // Waiting until they are written, and again after a release.
    ControlsAnswer controlsAnswer() const;
    // Stops the thread and lets the capture go, without waiting for it.
    void release();

    // Waits at most `timeout` for every released capture to let go of its
    // device, so that the program ends with no capture left in the middle
    // of a read.
    static void settle(std::chrono::milliseconds timeout);

private:
    struct Shared;
    static void run(std::shared_ptr<Shared> shared, Opener open, bool paceToFileRate);
    // The capture a release left stuck, taken up by the next of its source.
    static std::shared_ptr<Shared>& leftBehind();
    std::shared_ptr<Shared> shared_;
};

}  // namespace platform
