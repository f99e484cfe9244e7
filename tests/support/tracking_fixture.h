// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <opencv2/core/types.hpp>

#include "gui/mainwin.h"
#include "shell/busy_window.h"
#include "vision/tracking_launcher.h"
#include "highgui/highgui.h"
#include "highgui/keys.h"
#include "platform/mouse.h"
#include "platform/devices.h"
#include "platform/sound.h"
#include "shell/messagebox.h"
#include "store/settings.h"
#include "support/data_dir.h"
#include "support/fake_camera.h"
#include "support/boxes.h"
#include "support/recording_sound.h"
#include "support/stored_settings.h"
#include "support/typed_keys.h"
#include "track/run.h"

// The display fills the whole 400 x 400 camera picture, so the working square
// is the picture stretched 2.5 times; the screen is 1920 x 1080.
const cv::Size pictureSize(400, 400);
const std::string calibratedProfile =
    "points: [[0, 0], [400, 0], [0, 400], [400, 400]]\n"
    "maskparams: [array([100, 120,  60]), array([130, 255, 255])]";

// Where the pointer goes for a light at picture pixel p.
inline QPoint screenOf(cv::Point p) {
    return {static_cast<int>(p.x * 2.5 / 1000 * 1920), static_cast<int>(p.y * 2.5 / 1000 * 1080)};
}

// ">> START" as the user clicks it, with the window's devices (but `camera`
// when given), and then the event loop, as the program runs it, until the
// run is over and its boxes are answered.
inline void trackToTheEnd(gui::MainWindow* root, platform::CameraFactory camera = {}) {
    platform::Devices devices = root->devices();
    if (camera) devices.openCamera = std::move(camera);
    vision::startTracking(root, storedSettings(), std::move(devices));
    // A run waits on its way for the portal's session, and is over once the
    // box about its end is answered.
    while (shell::busy(root) || root->findChild<track::Run*>()) QTest::qWait(5);
}

// A real main window on screen in a data folder holding a calibrated profile;
// boxes answered and cues recorded.
class TrackingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        writeFile("data/src/settings.txt", store::defaultText(1920, 1080));
        writeFile("data/src/profile.txt", calibratedProfile);
        root.reset(gui::buildMainWindow(store::validateFiles(1920, 1080), testDevices()));
        root->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(root.get()));
        user.onBox = [this](const BoxRecord& box) {
            rootVisibleAtBox.push_back(root->isVisible());
            if (onBox) onBox(box);
        };
        cues = useRecordingSound(root->devices());
    }

    void TearDown() override {
        platform::closeAllWindows();
        platform::releaseLeftButtonIfHeld();
    }

    DataDir dir;
    std::unique_ptr<gui::MainWindow> root;
    BoxAnswers user;
    std::vector<BoxRecord>& boxes = user.boxes;
    std::vector<bool> rootVisibleAtBox;  // whether the main window was on screen behind each box
    std::function<void(const BoxRecord&)> onBox;
    std::shared_ptr<RecordingSound> cues;
};
