// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/capture_thread.h"

namespace platform {
namespace {

// A camera that shows nothing this long after opening is taken as absent.
constexpr auto openingGrace = std::chrono::seconds(5);
// How long release waits for a capture stuck in the driver before leaving
// the thread to finish on its own.
constexpr auto releaseWait = std::chrono::seconds(2);

}  // namespace

// Owned jointly by the CaptureThread and its worker, so a worker left detached in the driver still
// has valid state after the object is gone. lock guards the fields that change, and changed wakes
// both sides: the reader for a frame or the end, the worker for stop.
struct CaptureThread::Shared {
    std::mutex lock;
    std::condition_variable changed;
    cv::Mat latest;
    // A frame is fresh while delivered exceeds handedOut. With 7 delivered and 4 handed out, read
    // copies frame 7 and sets handedOut to 7; frames 5 and 6 are skipped.
    long long delivered = 0, handedOut = 0;
    // ended tells readers to expect no more, finished that the worker has let the capture go; a
    // hung driver can leave the first true and the second false.
    bool ended = false, stop = false, finished = false;
    std::optional<double> exposure;
    std::chrono::steady_clock::time_point openedAt = std::chrono::steady_clock::now();
};

CaptureThread::CaptureThread(Opener open, bool paceToFileRate) : shared_(std::make_shared<Shared>()) {
    thread_ = std::thread(run, shared_, std::move(open), paceToFileRate);
}

CaptureThread::~CaptureThread() { release(); }

void CaptureThread::run(std::shared_ptr<Shared> shared, Opener open, bool paceToFileRate) {
    cv::VideoCapture capture;
    open(capture);
    const double fps = capture.isOpened() && paceToFileRate ? capture.get(cv::CAP_PROP_FPS) : 0;
    const bool paced = fps > 0 && fps < 1000;
    const auto start = std::chrono::steady_clock::now();
    cv::Mat incoming;
    for (long long n = 0; capture.isOpened(); ++n) {
        std::optional<double> exposure;
        {
            // Only the taking is locked: the driver calls below may block, and read and release
            // must not wait for them.
            std::lock_guard<std::mutex> guard(shared->lock);
            if (shared->stop) break;
            exposure.swap(shared->exposure);
        }
        if (exposure) capture.set(cv::CAP_PROP_EXPOSURE, *exposure);
        if (!capture.read(incoming) || incoming.empty()) break;
        std::unique_lock<std::mutex> guard(shared->lock);
        if (paced) {
            // Counted from the start, not from the last frame, so delays do not add up: at 25 fps,
            // n = 50 is due 2 s after the start.
            const auto due = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                         std::chrono::duration<double>(n / fps));
            if (shared->changed.wait_until(guard, due, [&] { return shared->stop; })) break;
        }
        // Swapping hands the old buffer back for the next capture, without copying pixels under
        // the lock.
        cv::swap(incoming, shared->latest);
        ++shared->delivered;
        shared->changed.notify_all();
    }
    capture.release();
    std::lock_guard<std::mutex> guard(shared->lock);
    shared->ended = shared->finished = true;
    shared->changed.notify_all();
}

ReadResult CaptureThread::read(cv::Mat& frame, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> guard(shared_->lock);
    auto deadline = std::chrono::steady_clock::now() + timeout;
    // Before the first frame a hung open is given up on after the grace.
    const bool opening = shared_->delivered == 0;
    const auto givingUp = shared_->openedAt + openingGrace;
    // Opened 4.8 s ago, a 500 ms timeout is cut to 200 ms.
    if (opening && givingUp < deadline) deadline = givingUp;
    const bool fresh = shared_->changed.wait_until(
        guard, deadline, [&] { return shared_->delivered > shared_->handedOut || shared_->ended; });
    if (fresh && shared_->delivered > shared_->handedOut) {
        shared_->latest.copyTo(frame);
        shared_->handedOut = shared_->delivered;
        return ReadResult::frame;
    }
    if (shared_->ended || (opening && std::chrono::steady_clock::now() >= givingUp)) {
        shared_->ended = true;
        return ReadResult::ended;
    }
    return ReadResult::stalled;
}

void CaptureThread::setExposure(double value) {
    std::lock_guard<std::mutex> guard(shared_->lock);
    shared_->exposure = value;
}

void CaptureThread::release() {
    if (!thread_.joinable()) return;
    std::unique_lock<std::mutex> guard(shared_->lock);
    shared_->stop = shared_->ended = true;
    shared_->changed.notify_all();
    const bool finished = shared_->changed.wait_for(guard, releaseWait, [&] { return shared_->finished; });
    guard.unlock();
    // A std::thread destroyed while joinable ends the program, so one of the two must happen.
    if (finished)
        thread_.join();
    else
        thread_.detach();
}

}  // namespace platform
