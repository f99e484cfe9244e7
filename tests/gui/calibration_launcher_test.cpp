// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ">> CALIBRATION" on the real main window: real X clicks on the button and
// in the "Calibration" window, real message boxes answered as a user would,
// a camera that plays a synthetic picture.
#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <opencv2/core.hpp>
#include <string>
#include <vector>

#include "calibrate/corner_picking.h"
#include "vision/calibration_launcher.h"
#include "gui/mainwin.h"
#include "highgui/highgui.h"
#include "highgui/keys.h"
#include "platform/mouse.h"
#include "platform/sound.h"
#include "store/conf_file.h"
#include "store/profile.h"
#include "store/settings.h"
#include "support/boxes.h"
#include "support/data_dir.h"
#include "support/highgui_window.h"
#include "support/recording_mouse.h"
#include "support/recording_sound.h"
#include "support/scripted_camera.h"
#include "support/synthetic_video.h"
#include "support/x_desktop.h"
#include "support/typed_keys.h"

namespace {

using Button = QMessageBox::StandardButton;

const cv::Size pictureSize(640, 480);
const char* const noticeText = "Calibration in progress...";
const std::string oldProfile =
    "points: [[0, 0], [640, 0], [0, 480], [640, 480]]\n"
    "maskparams: [array([100,  50,  20]), array([130, 255, 255])]";
const store::Corners corners = {{100, 80}, {540, 80}, {100, 400}, {540, 400}};
const std::string savedProfile =
    "points: [[100, 80], [540, 80], [100, 400], [540, 400]]\n"
    "maskparams: [array([100,  50,  20]), array([130, 255, 255])]";

std::deque<Step> operator+(std::deque<Step> a, const std::deque<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The user clicks the four corners in the real window, then presses Enter.
// Each click is given a few frames to land before the next.
std::deque<Step> pickCorners(const store::Corners& clicked = corners) {
    std::deque<Step> steps{pause(5)};
    for (const cv::Point& corner : clicked) {
        steps.push_back(clickPicture("Calibration", corner));
        steps.push_back(pause(10));
    }
    steps.push_back(pressKey(13));
    return steps;
}

class CalibrationLauncher : public ::testing::Test {
protected:
    void SetUp() override {
        writeFile(store::profilePath(), oldProfile);
        root.reset(gui::buildMainWindow(store::validateFiles(1920, 1080), testDevices()));
        // Beside the HighGUI windows, which open at the screen's top-left,
        // so that a click on the sidebar lands on the sidebar.
        root->move(640, 0);
        root->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(root.get()));
        main = root->findChild<QWidget*>("main");
        ASSERT_NE(main, nullptr);
    }

    void TearDown() override { platform::closeAllWindows(); }

    // A real click on a sidebar button; returns once what it started is over.
    void clickSidebar(const char* name) {
        auto* button = root->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        xClick(button->mapToGlobal(button->rect().center()));
        QTest::qWait(100);
    }

    // ">> CALIBRATION" with one camera playing `steps`, the boxes answered in turn.
    void calibrate(std::deque<Step> steps, std::vector<Button> answers) {
        log = useScriptedCameras(root->devices(), {{lightPicture(pictureSize, std::nullopt), std::move(steps)}});
        seen = answerBoxes(std::move(answers));
        clickSidebar("calibration");
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return log->released > 0 && notices().empty(); }, 60000));
    }

    // The notices on screen.
    std::vector<QLabel*> notices() const {
        std::vector<QLabel*> found;
        for (QLabel* label : main->findChildren<QLabel*>())
            if (label->text() == noticeText && label->isVisible()) found.push_back(label);
        return found;
    }

    // Row and column of a widget in the grid of its page.
    QPoint cellOf(QWidget* widget) const {
        auto* grid = static_cast<QGridLayout*>(widget->parentWidget()->layout());
        int row = -1, column = -1, rows = 0, columns = 0;
        const int index = grid->indexOf(widget);
        if (index >= 0) grid->getItemPosition(index, &row, &column, &rows, &columns);
        return {column, row};
    }

    QLabel* home() const { return main->findChild<QLabel*>("mainimglbl"); }

    // Only the home picture is shown in the panel, in cell (0, 0).
    void expectHomeBack() {
        ASSERT_NE(home(), nullptr);
        EXPECT_TRUE(home()->isVisible());
        EXPECT_EQ(root->currentPage(), home()->parentWidget());
        EXPECT_EQ(cellOf(home()), QPoint(0, 0));
        EXPECT_TRUE(notices().empty());
    }

    std::vector<std::string> titles() const {
        std::vector<std::string> t;
        for (const BoxRecord& box : *seen) t.push_back(box.title);
        return t;
    }

    DataDir dir;
    std::unique_ptr<gui::MainWindow> root;
    QWidget* main = nullptr;
    std::shared_ptr<CameraLog> log;
    std::shared_ptr<std::vector<BoxRecord>> seen;
};

TEST_F(CalibrationLauncher, SavedProfileHoldsTheClickedCornersAndTheAutomaticBounds) {
    calibrate(pickCorners(), {Button::Ok, Button::Yes, Button::Yes});
    EXPECT_EQ(readFile(store::profilePath()), savedProfile);
    const std::vector<std::string> expected = {"Select points", "Select a masking method",
                                           "Save Profile"};
    EXPECT_EQ(titles(), expected);
    EXPECT_EQ(log->opened, 1);
    EXPECT_EQ(log->released, 1);
    EXPECT_EQ(log->exposures, std::vector<int>{store::defaultExposure});
    expectHomeBack();
}

// "No" is the user's own choice: an information box, not an alarm.
TEST_F(CalibrationLauncher, NoToSaveProfileEndsQuietlyAndKeepsTheOldProfile) {
    calibrate(pickCorners(), {Button::Ok, Button::Yes, Button::No, Button::Ok});
    EXPECT_EQ(readFile(store::profilePath()), oldProfile);
    ASSERT_EQ(seen->size(), 4u);
    EXPECT_EQ(seen->back().title, "Not saved");
    EXPECT_EQ(seen->back().text, "The new profile was not saved; the previous one stays in use.");
    EXPECT_EQ(seen->back().kind, shell::BoxKind::information);
    expectHomeBack();
}

// While it runs: the notice in the panel, the main window in view but deaf,
// so a second click cannot start a calibration inside this one.
TEST_F(CalibrationLauncher, NoticeShowsAndTheMainWindowTakesNoClick) {
    bool noticeShown = false, homeHidden = false, rootShown = false;
    QLabel* notice = nullptr;
    const std::deque<Step> during{pause(5), act([&] {
                                      const auto found = notices();
                                      noticeShown = found.size() == 1 && found[0]->isVisible() &&
                                                    cellOf(found[0]) == QPoint(0, 0);
                                      if (noticeShown) notice = found[0];
                                      homeHidden = !home()->isVisible();
                                      rootShown = root->isVisible();
                                      if (notice) {
                                          EXPECT_EQ(notice->font().pointSize(), 22);
                                          EXPECT_TRUE(notice->font().bold());
                                          EXPECT_EQ(notice->x(), 0);
                                          EXPECT_EQ(notice->contentsRect().left(), 200);
                                      }
                                      auto* button = root->findChild<QPushButton*>("calibration");
                                      xClick(button->mapToGlobal(button->rect().center()));
                                  }),
                                  pause(30), pressKey(27)};
    calibrate(during, {Button::Ok, Button::Ok});
    EXPECT_TRUE(noticeShown);
    EXPECT_TRUE(homeHidden);
    EXPECT_TRUE(rootShown);
    EXPECT_EQ(log->opened, 1);
    ASSERT_EQ(seen->size(), 2u);
    EXPECT_EQ(seen->back().text, "Calibration Process Aborted");
    expectHomeBack();
}

// Started from the settings page, twice in a row: each run has its own one
// notice, and the home picture, not the page, comes back.
TEST_F(CalibrationLauncher, FromTheSettingsPageTheHomePictureComesBack) {
    clickSidebar("settings");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !home()->isVisible(); }, 60000));
    for (int run = 0; run < 2; ++run) {
        size_t noticesDuring = 0;
        calibrate({pause(3), act([&] { noticesDuring = notices().size(); }), pressKey(27)},
                  {Button::Ok, Button::Ok});
        EXPECT_EQ(noticesDuring, 1u) << "run " << run;
        expectHomeBack();
    }
}

// The same box as START gives for the same camera.
TEST_F(CalibrationLauncher, NoCameraPictureIsNamedAsAtStart) {
    log = useScriptedCameras(root->devices(), {{cv::Mat(), {}}});
    seen = answerBoxes({Button::Ok, Button::Ok});
    clickSidebar("calibration");
    ASSERT_TRUE(QTest::qWaitFor([this] { return seen->size() == 2; }, 60000));
    EXPECT_EQ(seen->back().title, "Error");
    EXPECT_EQ(seen->back().text, "The camera device 0 gave no picture.\nCheck that it is connected and not in use "
                                 "by another program, then click CALIBRATION again.");
    EXPECT_EQ(log->released, 1);
    EXPECT_EQ(readFile(store::profilePath()), oldProfile);
    expectHomeBack();
}

// Calibration opens the camera remembered on the settings page, as START
// does: one that is gone is named, and nothing is opened in its place.
TEST_F(CalibrationLauncher, OpensTheRememberedCameraAsStartDoes) {
    const std::string gone = "/dev/v4l/by-id/usb-gone-video-index0";
    writeFile(store::confPath(), "[camera]\npath=" + gone + "\n");
    root.reset(gui::buildMainWindow(store::validateFiles(1920, 1080), testDevices()));
    root->move(640, 0);
    root->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(root.get()));
    main = root->findChild<QWidget*>("main");
    seen = answerBoxes({Button::Ok});
    clickSidebar("calibration");
    ASSERT_TRUE(QTest::qWaitFor([this] { return seen->size() == 1 && notices().empty(); }, 60000));
    EXPECT_EQ(seen->back().title, "Error");
    EXPECT_NE(seen->back().text.find("The camera chosen on the settings page (" + gone + ") is not connected."),
              std::string::npos)
        << seen->back().text;
    EXPECT_EQ(highguiWindow("Calibration"), nullptr);
    expectHomeBack();
}

// A profile that cannot be written: the user is told which file, the home
// picture still comes back.
TEST_F(CalibrationLauncher, UnwritableProfileIsReported) {
    std::filesystem::remove(store::profilePath());
    std::filesystem::create_directory(store::profilePath());
    calibrate(pickCorners(), {Button::Ok, Button::Yes, Button::Yes, Button::Ok});
    ASSERT_EQ(seen->size(), 4u);
    EXPECT_EQ(seen->back().title, "Error");
    EXPECT_NE(seen->back().text.find("data/src/profile.txt"), std::string::npos) << seen->back().text;
    expectHomeBack();
}

// A library failure in the middle of picking must not escape into the
// button's handler: it is reported, the camera let go, the panel restored.
TEST_F(CalibrationLauncher, FailureDuringCalibrationIsReported) {
    calibrate({pause(3), act([] { CV_Error(cv::Error::StsError, "the camera broke down"); })},
              {Button::Ok, Button::Ok});
    ASSERT_EQ(seen->size(), 2u);
    EXPECT_EQ(seen->back().title, "Error");
    EXPECT_NE(seen->back().text.find("the camera broke down"), std::string::npos);
    EXPECT_EQ(log->released, 1);
    EXPECT_EQ(highguiWindow("Calibration"), nullptr);
    EXPECT_EQ(readFile(store::profilePath()), oldProfile);
    expectHomeBack();
}

// The next ">> START" reads the profile this calibration saved, without a
// restart: the pointer follows the light through the new corners.
TEST_F(CalibrationLauncher, NextStartTracksWithTheSavedProfile) {
    calibrate(pickCorners(), {Button::Ok, Button::Yes, Button::Yes});
    ASSERT_EQ(readFile(store::profilePath()), savedProfile);

    // (210, 160) lies a quarter of the way into the new corners' display,
    // and elsewhere within the old profile's.
    const auto mouse = useRecordingMouse(root->devices());
    useRecordingSound(root->devices());
    const auto tracking =
        useScriptedCameras(root->devices(), {{lightPicture(pictureSize, cv::Point(210, 160)), {}, 10}});
    clickSidebar("start");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return tracking->released > 0 && root->isVisible(); }, 60000));
    const auto move = std::find_if(mouse->calls.begin(), mouse->calls.end(),
                                   [](const MouseCall& c) { return c.kind == MouseCall::Move; });
    ASSERT_NE(move, mouse->calls.end());
    EXPECT_NEAR(move->x, 1920 * 0.25, 10);
    EXPECT_NEAR(move->y, 1080 * 0.25, 10);
}

// Untouched trackbars pass the whole picture: tracking would chase every
// pixel, so the user is asked before "Save Profile". "No" goes back to the
// choice of method with the corners kept.
TEST_F(CalibrationLauncher, UntouchedManualBoundsAreQuestioned) {
    // Steps keep their progress, so every calibration gets its own.
    const auto untouched = [] {
        return pickCorners() + std::deque<Step>{waitUntil([] { return highguiShown("Windows"); }), pause(2), pressKey(13)};
    };
    const std::string wideOpenProfile =
        "points: [[100, 80], [540, 80], [100, 400], [540, 400]]\n"
        "maskparams: [array([0, 0, 0]), array([179, 255, 255])]";
    const struct {
        const char* name;
        std::vector<Button> answers;  // after "Select points", the manual method and "Check the colour range"
        std::vector<std::string> titles;
        std::string profile;
    } cases[] = {
        {"No, then the automatic method",
         {Button::No, Button::Yes, Button::Yes},
         {"Select a masking method", "Save Profile"},
         savedProfile},
        {"Yes", {Button::Yes, Button::Yes}, {"Save Profile"}, wideOpenProfile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(store::profilePath(), oldProfile);
        std::vector<Button> answers{Button::Ok, Button::No, Button::Ok};
        answers.insert(answers.end(), c.answers.begin(), c.answers.end());
        calibrate(untouched(), answers);
        std::vector<std::string> expected{"Select points", "Select a masking method", "Info", "Check the colour range"};
        expected.insert(expected.end(), c.titles.begin(), c.titles.end());
        EXPECT_EQ(titles(), expected);
        EXPECT_EQ((*seen)[3].text,
                  "The colour range matches 100 % of the camera picture, not just the light. Tracking would "
                  "jump to those places. Save the profile anyway?");
        EXPECT_EQ(readFile(store::profilePath()), c.profile);
        EXPECT_EQ(log->opened, 1);
        EXPECT_EQ(log->released, 1);
        expectHomeBack();
    }
}

// Refused corners cost only new clicks: the box says why, the "Calibration"
// window comes back empty, and four good corners finish the calibration.
TEST_F(CalibrationLauncher, RefusedCornersBringTheWindowBackForNewClicks) {
    bool windowBack = false;
    const std::deque<Step> steps = pickCorners({{100, 80}, {540, 80}, {250, 400}, {300, 100}}) +
                                   std::deque<Step>{waitUntil([] { return highguiShown("Calibration"); }),
                                                    act([&] { windowBack = true; })} +
                                   pickCorners();
    calibrate(steps, {Button::Ok, Button::Ok, Button::Yes, Button::Yes});
    const std::vector<std::string> expected = {"Select points", "Error", "Select a masking method", "Save Profile"};
    EXPECT_EQ(titles(), expected);
    EXPECT_EQ((*seen)[1].text, "These corners do not outline a screen. Click the four corners of the display again.");
    EXPECT_EQ((*seen)[1].kind, shell::BoxKind::warning);
    EXPECT_TRUE(windowBack);
    EXPECT_EQ(readFile(store::profilePath()), savedProfile);
    EXPECT_EQ(log->opened, 1);
    EXPECT_EQ(log->released, 1);
    EXPECT_EQ(highguiWindow("Calibration"), nullptr);
    expectHomeBack();
}

// ESC still gives up after refused corners.
TEST_F(CalibrationLauncher, EscAfterRefusedCornersGivesUp) {
    const std::deque<Step> steps = pickCorners({{100, 80}, {540, 80}, {250, 400}, {300, 100}}) +
                                   std::deque<Step>{pause(5), pressKey(27)};
    calibrate(steps, {Button::Ok, Button::Ok, Button::Ok});
    const std::vector<std::string> expected = {"Select points", "Error", "Aborted"};
    EXPECT_EQ(titles(), expected);
    EXPECT_EQ(readFile(store::profilePath()), oldProfile);
    EXPECT_EQ(log->released, 1);
    expectHomeBack();
}

// The launcher hands the calibration to the event loop and returns: the
// frames, the clicks and the keys come through the program's one loop, not
// through a loop inside the button's handler.
TEST_F(CalibrationLauncher, StartingReturnsWhileTheCalibrationGoesOn) {
    log = useScriptedCameras(root->devices(), {{lightPicture(pictureSize, std::nullopt),
                                                {waitUntil([] { return highguiShown("Calibration"); }), pause(5),
                                                 pressKey(27)}}});
    seen = answerBoxes({Button::Ok, Button::Ok});
    vision::startCalibration(*root);
    EXPECT_EQ(log->opened, 1);
    EXPECT_EQ(log->released, 0);
    EXPECT_EQ(notices().size(), 1u);
    ASSERT_TRUE(QTest::qWaitFor([this] { return log->released > 0 && notices().empty(); }, 60000));
    const std::vector<std::string> expected = {"Select points", "Aborted"};
    EXPECT_EQ(titles(), expected);
    EXPECT_GT(log->reads, 5);
    expectHomeBack();
}

}  // namespace
