// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture/frame_feed.h"

#include <chrono>

#include "capture/camera.h"

namespace platform {
namespace {

// A camera that makes its frames only when asked is asked this often: the
// events that came meanwhile (clicks, keys, painting) run in between.
constexpr int askEveryMs = 1;

}  // namespace

FrameFeed::FrameFeed(Camera& camera, EndTaker onEnd, QObject* parent)
    : QObject(parent), camera_(camera), onEnd_(std::move(onEnd)) {
    pump_.setInterval(askEveryMs);
    connect(&pump_, &QTimer::timeout, this, &FrameFeed::pull);
    notifies_ = camera_.notifyOnFrame([this] { QMetaObject::invokeMethod(this, &FrameFeed::pull, Qt::QueuedConnection); });
}

void FrameFeed::handTo(Taker taker) {
    taker_ = std::move(taker);
    if (!taker_ || over_) {
        pump_.stop();
        return;
    }
    if (notifies_)
        QMetaObject::invokeMethod(this, &FrameFeed::pull, Qt::QueuedConnection);
    else if (!pump_.isActive())
        pump_.start();
}

FrameFeed::~FrameFeed() {
    if (notifies_) camera_.notifyOnFrame({});
}

void FrameFeed::pull() {
    if (!taker_ || over_) return;
    if (busy_) {
        missed_ = true;
        return;
    }
    ReadResult read = ReadResult::ended;
    std::string failure;
    try {
        if (notifies_)
            read = camera_.readWithin(frame_, std::chrono::milliseconds(0));
        else if (camera_.read(frame_))
            read = ReadResult::frame;
    } catch (const std::exception& broke) {  // cv::Exception is one too
        failure = broke.what();
    }
    if (read == ReadResult::frame) deliver();
    if (read != ReadResult::ended) return;
    over_ = true;
    pump_.stop();
    onEnd_(failure);
}

void FrameFeed::deliver() {
    seen_ = true;
    missed_ = false;
    // A copy: the taker may hand the frames on to another.
    const Taker taker = taker_;
    busy_ = true;
    taker(frame_);
    busy_ = false;
    if (missed_ && notifies_) QMetaObject::invokeMethod(this, &FrameFeed::pull, Qt::QueuedConnection);
}

}  // namespace platform
