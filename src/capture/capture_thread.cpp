// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/capture_thread.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <thread>

namespace platform {
namespace {

// A camera that shows nothing this long after opening is taken as absent.
constexpr auto openingGrace = std::chrono::seconds(5);

// Every capture thread still running, and the one left stuck by a release.
std::mutex threadsLock;
std::condition_variable threadsChanged;
int runningThreads = 0;

}  // namespace

struct CaptureThread::Shared {
    std::string source;
    std::mutex lock;
    std::condition_variable changed;
    cv::Mat latest;
    long long delivered = 0, handedOut = 0;
    bool ended = false, stop = false, finished = false;
    // The thread has seen the end and only lets go now: not to be taken up.
    bool leaving = false;
    std::optional<CameraControls> controls;
    ControlsAnswer answer;
    Notifier notifier;
    std::chrono::steady_clock::time_point openedAt = std::chrono::steady_clock::now();

    void tell() {
        changed.notify_all();
        if (notifier) notifier();
    }
};

// Guarded by threadsLock; never destroyed, as a stuck thread may outlive
// the program's statics.
std::shared_ptr<CaptureThread::Shared>& CaptureThread::leftBehind() {
    static auto* stuck = new std::shared_ptr<Shared>;
    return *stuck;
}

CaptureThread::CaptureThread(const std::string& source, Opener open, bool paceToFileRate) {
    {
        std::lock_guard<std::mutex> threads(threadsLock);
        std::shared_ptr<Shared>& stuck = leftBehind();
        if (stuck && stuck->source == source) {
            std::lock_guard<std::mutex> guard(stuck->lock);
            if (!stuck->leaving) {
                stuck->stop = stuck->ended = false;
                stuck->handedOut = stuck->delivered;
                stuck->answer = {};
                stuck->openedAt = std::chrono::steady_clock::now();
                shared_ = std::move(stuck);
                stuck.reset();
                return;
            }
        }
        ++runningThreads;
    }
    shared_ = std::make_shared<Shared>();
    shared_->source = source;
    // Nobody joins it: release() never waits for a driver, and the thread
    // holds only what it shares with this object.
    std::thread(run, shared_, std::move(open), paceToFileRate).detach();
}

CaptureThread::~CaptureThread() { release(); }

void CaptureThread::run(std::shared_ptr<Shared> shared, Opener open, bool paceToFileRate) {
    // Named, so that a capture stuck in its driver is told apart from the
    // toolkit's threads in a debugger, in top -H and in the tests.
    pthread_setname_np(pthread_self(), captureThreadName);
    cv::VideoCapture capture;
    open(capture);
    const double fps = capture.isOpened() && paceToFileRate ? capture.get(cv::CAP_PROP_FPS) : 0;
    const bool paced = fps > 0 && fps < 1000;
    const auto start = std::chrono::steady_clock::now();
    cv::Mat incoming;
    for (long long n = 0; capture.isOpened(); ++n) {
        std::optional<CameraControls> controls;
        {
            std::lock_guard<std::mutex> guard(shared->lock);
            if (shared->stop) {
                shared->leaving = true;
                break;
            }
            controls.swap(shared->controls);
        }
        if (controls) {
            const std::vector<Control> refused = writeControls(
                [&capture](int property, double value) { return capture.set(property, value); }, *controls);
            std::lock_guard<std::mutex> guard(shared->lock);
            shared->answer = {ControlsAnswer::State::answered, refused};
        }
        if (!capture.read(incoming) || incoming.empty()) break;
        std::unique_lock<std::mutex> guard(shared->lock);
        if (paced) {
            const auto due = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                         std::chrono::duration<double>(n / fps));
            if (shared->changed.wait_until(guard, due, [&] { return shared->stop; })) {
                shared->leaving = true;
                break;
            }
        }
        cv::swap(incoming, shared->latest);
        ++shared->delivered;
        shared->tell();
    }
    {
        std::lock_guard<std::mutex> guard(shared->lock);
        shared->leaving = true;
    }
    capture.release();
    {
        std::lock_guard<std::mutex> guard(shared->lock);
        shared->ended = shared->finished = true;
        shared->tell();
    }
    std::lock_guard<std::mutex> threads(threadsLock);
    --runningThreads;
    threadsChanged.notify_all();
}

ReadResult CaptureThread::read(cv::Mat& frame, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> guard(shared_->lock);
    auto deadline = std::chrono::steady_clock::now() + timeout;
    // Before the first frame a hung open is given up on after the grace.
    const bool opening = shared_->delivered == 0;
    const auto givingUp = shared_->openedAt + openingGrace;
    if (opening && givingUp < deadline) deadline = givingUp;
    const bool fresh = shared_->changed.wait_until(
        guard, deadline, [&] { return shared_->delivered > shared_->handedOut || shared_->ended; });
    if (fresh && shared_->delivered > shared_->handedOut) {
        // The capture thread reads into what it gets back: no copy either way.
        cv::swap(shared_->latest, frame);
        shared_->handedOut = shared_->delivered;
        return ReadResult::frame;
    }
    if (shared_->ended || (opening && std::chrono::steady_clock::now() >= givingUp)) {
        shared_->ended = true;
        return ReadResult::ended;
    }
    return ReadResult::stalled;
}

void CaptureThread::setNotifier(Notifier notifier) {
    std::lock_guard<std::mutex> guard(shared_->lock);
    shared_->notifier = std::move(notifier);
}

void CaptureThread::skipWaiting() {
    std::lock_guard<std::mutex> guard(shared_->lock);
    shared_->handedOut = shared_->delivered;
}

void CaptureThread::setControls(const CameraControls& controls) {
    if (!shared_) return;
    std::lock_guard<std::mutex> guard(shared_->lock);
    shared_->controls = controls;
}

ControlsAnswer CaptureThread::controlsAnswer() const {
    if (!shared_) return {};
    std::lock_guard<std::mutex> guard(shared_->lock);
    return shared_->answer;
}

void CaptureThread::release() {
    if (!shared_) return;
    std::lock_guard<std::mutex> threads(threadsLock);
    {
        std::lock_guard<std::mutex> guard(shared_->lock);
        shared_->stop = shared_->ended = true;
        shared_->notifier = nullptr;
        shared_->changed.notify_all();
        if (shared_->finished) {
            shared_.reset();
            return;
        }
    }
    // Still in the driver: the newest capture stuck so is the one kept for
    // its source's next opening.
    leftBehind() = std::move(shared_);
}

void CaptureThread::settle(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> threads(threadsLock);
    threadsChanged.wait_for(threads, timeout, [] { return runningThreads == 0; });
}

}  // namespace platform
