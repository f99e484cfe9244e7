// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>

#include <QObject>
#include <QTimer>
#include <opencv2/core/mat.hpp>

namespace platform {

class Camera;

// The frames of one camera, handed to whoever takes them now, on the GUI
// thread's own event loop: a camera that tells of its frames is read when it
// does, one that makes them only when asked is asked between events. Takers
// catch their own failures. Nothing
// is read while no one takes frames, and while a taker is still busy with
// the last frame (a message box is up over it) the next one waits: a frame
// is never handed to a taker inside itself.
class FrameFeed : public QObject {
    Q_OBJECT
public:
    using Taker = std::function<void(const cv::Mat& frame)>;

    // Called once the camera has ended, with what broke when a read threw,
    // else with nothing.
    using EndTaker = std::function<void(const std::string& failure)>;

    // The camera outlives the feed.
    FrameFeed(Camera& camera, EndTaker onEnd, QObject* parent = nullptr);
    ~FrameFeed() override;

    // Frames go to `taker` from now on; an empty one stops the reading.
    void handTo(Taker taker);
    // Whether any frame came so far.
    bool seenFrame() const { return seen_; }

private:
    void pull();
    void deliver();

    Camera& camera_;
    EndTaker onEnd_;
    Taker taker_;
    QTimer pump_;
    cv::Mat frame_;
    bool notifies_ = false, busy_ = false, missed_ = false, seen_ = false, over_ = false;
};

}  // namespace platform
