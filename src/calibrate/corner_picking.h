// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QObject>
#include <QRect>
#include <opencv2/core/mat.hpp>

#include "platform/devices.h"
#include "store/profile.h"

namespace platform {
class Camera;
class FrameFeed;
class Keys;
class WindowKeys;
}  // namespace platform

namespace calibrate {

class Dialogue;
class MaskCreation;
class ScreenLook;

// Why a calibration gave no profile.
enum class NoProfile {
    givenUp,   // ESC, or the camera stopped
    notSaved,  // finished, and no to saving the profile
    failed,    // the camera gave no first picture, or something broke: see failure
};

// How a calibration ended: the profile to write, or why there is none.
struct CalibrationOutcome {
    std::optional<store::Calibration> calibration;
    NoProfile why = NoProfile::givenUp;
    std::string failure;
};

// One calibration from the camera `openCamera` opens, driven by its frames
// on the GUI thread's own event loop: the four corners clicked in the camera
// picture ("Calibration"), then the bounds of the light, then the question
// whether to save. Corners that outline no screen are refused and picked
// again; refused bounds go back to the choice of masking method. The key 'a'
// looks for the screen covering `target` (the primary screen when not given)
// and places its corners as if clicked. Keys come from the windows, and from
// `keys` once a frame; `dialogue` says and asks what the user must know. The
// camera is released and the HighGUI windows are closed however it ends.
class Calibrating : public QObject {
    Q_OBJECT
public:
    Calibrating(platform::CameraFactory openCamera, platform::Keys& keys, Dialogue& dialogue,
                const QRect& target = QRect(), QObject* parent = nullptr);
    ~Calibrating() override;

    // Opens the camera and starts picking.
    void selectPoints();

    const CalibrationOutcome& outcome() const { return outcome_; }

signals:
    // Emitted once, from the event loop.
    void finished();

private:
    // Frames go to the corner picking from now on.
    void pick();
    void pickFrame(const cv::Mat& frame);
    void actOn(int key, cv::Mat& frame);
    void lookFrame(const cv::Mat& frame);
    void startMask();
    void maskDone(std::optional<store::MaskParams> maskparams);
    void maskAgain();
    void askToSave(const store::MaskParams& maskparams);
    std::function<void()> onAnswer(std::function<void()> step);
    std::function<void(bool yes)> onYesNo(std::function<void(bool yes)> step);
    void cameraEnded(const std::string& failure);
    void guarded(const std::function<void()>& step);
    void finish(CalibrationOutcome outcome);

    platform::CameraFactory openCamera_;
    Dialogue& dialogue_;
    QRect target_;
    std::unique_ptr<platform::WindowKeys> keys_;
    std::unique_ptr<platform::Camera> cap_;
    std::unique_ptr<platform::FrameFeed> feed_;
    std::unique_ptr<ScreenLook> look_;
    std::unique_ptr<MaskCreation> mask_;
    // The mouse handler writes here from the window's events, on this thread.
    store::Corners points_;
    cv::Mat frame_, mat_, square_;
    bool shown_ = false, raise_ = true, over_ = false;
    CalibrationOutcome outcome_;
};

// The mouse handler of "Calibration": a left-button press adds a corner to
// the store::Corners that params points to, while fewer than four exist, and
// echoes it on standard output.
void click(int event, int x, int y, int flags, void* params);

// Draws the corners, and with four of them the outline, into `frame` and
// shows it in "Calibration".
void displayPoints(cv::Mat& frame, const store::Corners& points);

}  // namespace calibrate
