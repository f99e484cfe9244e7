// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <opencv2/core/mat.hpp>
#include <opencv2/videoio.hpp>

namespace platform {

enum class ReadResult { frame, stalled, ended };

// Reads a capture on its own thread and keeps only the newest frame, so the
// tracking loop never works on a frame that waited in a queue. The thread is
// the only one that touches the VideoCapture; it opens it too, because an
// open that hangs must not hang the program.
class CaptureThread {
public:
    using Opener = std::function<void(cv::VideoCapture&)>;
    // paceToFileRate: hand frames out at the recording's own frame rate.
    CaptureThread(Opener open, bool paceToFileRate);
    ~CaptureThread();
    CaptureThread(const CaptureThread&) = delete;
    CaptureThread& operator=(const CaptureThread&) = delete;

    // A frame newer than the last one handed out, copied into `frame`.
    ReadResult read(cv::Mat& frame, std::chrono::milliseconds timeout);
    void setExposure(double value);
    // Stops the thread and lets the capture go.
    void release();

private:
    struct Shared;
    static void run(std::shared_ptr<Shared> shared, Opener open, bool paceToFileRate);
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

}  // namespace platform
