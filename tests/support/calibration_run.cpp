// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/calibration_run.h"

#include <QTest>
#include <gtest/gtest.h>

#include "calibrate/mask.h"
#include "capture/frame_feed.h"
#include "highgui/highgui.h"
#include "highgui/window_keys.h"
#include "support/typed_keys.h"
#include "vision/calibration_boxes.h"

namespace {

// Far beyond any calibration a test scripts: only a hang reaches it.
constexpr int hangAfterMs = 120000;

}  // namespace

calibrate::CalibrationOutcome calibrateUntilEnd(const platform::CameraFactory& openCamera, const QRect& target) {
    vision::CalibrationBoxes boxes;
    calibrate::Calibrating calibrating(openCamera, typedKeys(), boxes, target);
    bool over = false;
    // Connected before selectPoints(), so an end signalled during that call is not missed.
    QObject::connect(&calibrating, &calibrate::Calibrating::finished, [&over] { over = true; });
    calibrating.selectPoints();
    // ADD_FAILURE marks the test as failed without leaving the function, so after a timeout the
    // outcome is still returned, as it stands then.
    if (!QTest::qWaitFor([&over] { return over; }, hangAfterMs)) ADD_FAILURE() << "it never ended";
    return calibrating.outcome();
}

std::optional<store::MaskParams> createMaskUntilEnd(platform::Camera& camera, const cv::Mat& mat, cv::Mat& square) {
    vision::CalibrationBoxes boxes;
    platform::WindowKeys keys(typedKeys());
    bool over = false;
    std::optional<store::MaskParams> result;
    // The feed's callback also ends the wait, but leaves the result empty. The feed is declared
    // before the mask creation that refers to it, so it is destroyed after it.
    platform::FrameFeed feed(camera, [&over](const std::string&) { over = true; });
    calibrate::MaskCreation creation(feed, keys, boxes, mat, square);
    QObject::connect(&creation, &calibrate::MaskCreation::finished,
                     [&](std::optional<store::MaskParams> maskparams) {
                         result = maskparams;
                         over = true;
                     });
    creation.maskImage();
    if (!QTest::qWaitFor([&over] { return over; }, hangAfterMs)) ADD_FAILURE() << "it never ended";
    // The result is empty when the creation finished with nothing, when the feed's callback ended
    // the wait, or when the wait timed out; the clean-up is the same for all three.
    if (!result) {
        camera.release();
        platform::closeAllWindows();
    }
    return result;
}
