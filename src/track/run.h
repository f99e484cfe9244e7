// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <opencv2/core/mat.hpp>

#include "platform/devices.h"
#include "store/profile.h"
#include "store/settings.h"
#include "track/edge_touch.h"
#include "track/edge_zones.h"
#include "track/light_finder.h"
#include "track/pointer.h"

class QSocketNotifier;

namespace platform {
class Camera;
class EscGrab;
}  // namespace platform

namespace track {

class StatusWindow;

// How a run ended, as far as the launcher must tell the user.
enum class RunEnd {
    stopped,          // ESC, the status window closed, stop(), or the recording ended
    noPicture,        // the camera could not be opened or gave not even a first frame
    cameraStopped,    // the camera went silent in the middle of the run
    profileUnusable,  // the profile's corners map nothing of this camera
    failed,           // anything else that went wrong; failure() says what
};

// One tracking run, driven by the camera's frames on the GUI thread's own
// event loop: nothing in it waits, so boxes, menus and other copies of the
// program never suspend it, and it never suspends them. Each frame the
// light is found, the pointer takes its step (onto `screen`, the screen area
// the corners map to) and the status window shows the state.
//
// It ends on ESC (grabbed on the X root window), the status window's close
// button, stop(), the recording's end, a camera silent for 5 s (the left
// button is let go after half a second of silence), no picture within 5 s of
// opening, or a failure. By the time finished() is emitted the left button
// and the camera have been let go; the status window is left for the
// launcher to close, so that a failure box can be shown over it.
//
// The run works with the mouse and sound of `devices`, and opens its camera
// with their factory (the real camera when it is empty); it lets go of the
// mouse when it ends, so that a mouse made for this run alone is gone with
// whoever made it.
class Run : public QObject {
    Q_OBJECT
public:
    Run(store::Calibration calibration, store::Resolution screen, platform::Devices devices,
        QObject* parent = nullptr);
    ~Run() override;

    // Smooths the pointer with this steadiness (1 to 100); 0 leaves the
    // positions exactly the light's. Before begin().
    void setSteadiness(int steadiness);
    // Whether the light is found by its white core, with the screen's own
    // colours left out (the default), or by its colour alone. Before begin().
    void setLightCore(bool on) { finder_.core = on; }

    // What a touch that comes in from beyond each edge does; before begin().
    // Only the zones of edges with an action are looked at.
    void setEdges(const store::EdgeActions& actions);

    // Sets everything up, then acts on the first frame that comes after.
    void begin();

    bool over() const { return over_; }
    // What went wrong, for every end but stopped and cameraStopped.
    const std::string& failure() const { return failure_; }
    // Frames the run acted on so far.
    long long framesActedOn() const { return acted_; }

public slots:
    // Ends the run as ESC does.
    void stop();

signals:
    // Emitted once, from the event loop.
    void finished(track::RunEnd end);

private:
    void takeFrame();
    void actOn(const cv::Mat& frame);
    void noteFrame(const cv::Mat& frame);
    std::optional<Edge> edgeBeyond(const cv::Mat& frame);
    void tick();
    bool userQuits();
    void finish(RunEnd end, const std::string& failure = {});
    void letGo();
    void watchStatusWindow();
    void checkStatusWindow();
    bool eventFilter(QObject* watched, QEvent* event) override;

    using Clock = std::chrono::steady_clock;

    store::Calibration calibration_;
    store::Resolution screen_;
    platform::Devices devices_;
    std::unique_ptr<platform::Camera> camera_;
    std::unique_ptr<platform::EscGrab> escGrab_;
    std::unique_ptr<StatusWindow> status_;
    QSocketNotifier* escNotifier_ = nullptr;
    QTimer tick_, pump_;
    cv::Mat mat_, frame_;
    LightFinder finder_;
    PointerState state_;
    EdgeTouch edge_;
    EdgeZones zones_;
    Clock::time_point lastNews_;
    bool seenFrame_ = false, lifted_ = false, escTyped_ = false, over_ = false;
    long long acted_ = 0;
    std::string failure_;
    std::optional<int> threadsBefore_;
};

}  // namespace track
