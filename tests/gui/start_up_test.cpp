// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <random>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <opencv2/core.hpp>
#include <sys/stat.h>

#include "gui/mainwin.h"
#include "app/startup.h"
#include "highgui/highgui.h"
#include "shell/exit.h"
#include "shell/messagebox.h"
#include "store/conf_file.h"
#include "store/folder.h"
#include "store/settings.h"
#include "support/boxes.h"
#include "support/data_dir.h"
#include "support/fake_camera.h"
#include "support/highgui_window.h"
#include "support/scripted_camera.h"
#include "support/x_desktop.h"
#include "support/typed_keys.h"
#include "vision/tracking_launcher.h"

namespace {

const std::string startupSettings = "theme: dark\nwsize: 1920\nhsize: 1080\nstartup: True\nminimizeToTray: False";

// The tracking status window bears the same title; only the main window counts.
gui::MainWindow* shownMainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* root = dynamic_cast<gui::MainWindow*>(w); root && root->isVisible()) return root;
    return nullptr;
}

bool mainWindowShown() { return shownMainWindow() != nullptr; }

// Runs the whole start-up as the program does; the user closes the main
// window as soon as it is on screen.
class StartUp : public ::testing::Test {
protected:
    DataDir dir;
    BoxAnswers user;
    std::vector<BoxRecord>& boxes = user.boxes;
    std::vector<bool> windowShownAtBox;
    bool shownBeforeFirstFrame = true;
    QTimer closer;
    // What the program is started with.
    platform::Devices devices = testDevices();

    void SetUp() override {
        user.onBox = [this](const BoxRecord&) { windowShownAtBox.push_back(mainWindowShown()); };
        QObject::connect(&closer, &QTimer::timeout, [this] {
            if (gui::MainWindow* root = shownMainWindow()) {
                closer.stop();
                root->close();
            }
        });
        closer.start(50);
    }
};

TEST_F(StartUp, WithStartupAndNoProfileWarnsBeforeTheWindowThenRunsAsUsual) {
    writeFile("data/src/settings.txt", startupSettings);
    writeFile("data/src/profile.txt", "points: \nmaskparams: ");
    const auto camera = useFakeCamera(devices, {});

    EXPECT_EQ(app::mainWin(devices), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "No Profile Detected.\nClick CALIBRATION to create a profile");
    EXPECT_FALSE(windowShownAtBox[0]);
    EXPECT_EQ(camera->opened, 0);
}

// Tracking at launch runs before the main window first appears; when it ends
// the window appears and the program runs on.
TEST_F(StartUp, WithStartupTracksBeforeTheWindowAppears) {
    writeFile("data/src/settings.txt", startupSettings);
    writeFile("data/src/profile.txt",
              "points: [[0, 0], [100, 0], [0, 100], [100, 100]]\n"
              "maskparams: [array([100,  50,  20]), array([130, 255, 255])]");
    const std::vector<cv::Mat> frames(3, cv::Mat(100, 100, CV_8UC3, cv::Scalar(0, 0, 0)));
    const auto camera = useFakeCamera(devices, frames, [this](int) {
        if (mainWindowShown()) shownBeforeFirstFrame = true;
    });
    shownBeforeFirstFrame = false;

    EXPECT_EQ(app::mainWin(devices), 0);
    EXPECT_EQ(camera->opened, 1);
    EXPECT_EQ(camera->released, 1);
    EXPECT_FALSE(shownBeforeFirstFrame);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(StartUp, WithoutStartupOpensNoCamera) {
    writeFile("data/src/settings.txt", store::defaultText(1920, 1080));
    const auto camera = useFakeCamera(devices, {});
    EXPECT_EQ(app::mainWin(devices), 0);
    EXPECT_EQ(camera->opened, 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(StartUp, AnUnwritableDataFolderIsReportedAndTheProgramEnds) {
    writeFile("blocked", "a file where the folder should be");
    store::setConfigDir(dir.path() + "/blocked");
    EXPECT_NE(app::mainWin(devices), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Error");
    EXPECT_NE(boxes[0].text.find("the configuration folder " + dir.path() + "/blocked"), std::string::npos)
        << boxes[0].text;
    EXPECT_FALSE(windowShownAtBox[0]);
}

// While a run started from ">> START" hides the main window, the status
// window is the program's last window; the user closing it with its title
// bar's button ends the run, and must not end the program.
// The harness keeps Qt from quitting on a last closed window; here Qt's own
// default stands, so only the program's own setting can keep it running.
TEST_F(StartUp, ClosingTheStatusWindowDoesNotEndTheProgram) {
    closer.stop();
    writeFile("data/src/settings.txt", store::defaultText(1920, 1080));
    writeFile("data/src/profile.txt",
              "points: [[0, 0], [100, 0], [0, 100], [100, 100]]\n"
              "maskparams: [array([100,  50,  20]), array([130, 255, 255])]");
    const auto camera = useScriptedCameras(devices,
        {{cv::Mat(100, 100, CV_8UC3, cv::Scalar::all(0)),
          {pause(3), act([] { xCloseRequest(highguiWindow("Corvana")); })}}});
    bool clicked = false, runStarted = false, shownAfterRun = false;
    int ticksShownAfterRun = 0;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        gui::MainWindow* root = shownMainWindow();
        if (!root) return;
        if (!clicked) {
            clicked = true;
            root->findChild<QPushButton*>("start")->click();
            runStarted = vision::currentRun(root) != nullptr;
            if (!runStarted) root->close();
            return;
        }
        // The program must still be running a few turns of its event loop
        // after the run ended, however long the run took.
        if (vision::currentRun(root) || ++ticksShownAfterRun < 3) return;
        shownAfterRun = true;
        root->close();
    });
    user.start(50);
    QApplication::setQuitOnLastWindowClosed(true);
    const int status = app::mainWin(devices);
    QApplication::setQuitOnLastWindowClosed(false);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(runStarted);
    EXPECT_EQ(camera->released, 1);
    EXPECT_TRUE(shownAfterRun);
}

// A damaged file is set back, its old text kept beside it, and the user is
// told once per file, before the window appears; a missing file is created
// without a word.
TEST_F(StartUp, ARepairedFileIsToldWithWhereItsOldTextIs) {
    const std::string damaged = store::defaultText(1920, 1080) + "\n\n";
    writeFile("data/src/settings.txt", damaged);
    EXPECT_EQ(app::mainWin(devices), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Repaired");
    EXPECT_EQ(boxes[0].kind, shell::BoxKind::information);
    EXPECT_NE(boxes[0].text.find(store::settingsPath()), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("line 6 is empty"), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find(store::settingsPath() + ".bak"), std::string::npos) << boxes[0].text;
    EXPECT_FALSE(windowShownAtBox[0]);
    EXPECT_EQ(readFile("data/src/settings.txt.bak"), damaged);
    EXPECT_EQ(readFile("data/src/settings.txt"), store::defaultText(1920, 1080));
}

// corvana.conf is read whole at the start, so one that cannot be read is
// repaired and told as the other files are, not found out at the next save.
TEST_F(StartUp, AConfFileThatCannotBeReadIsRepairedAndTold) {
    std::mt19937 generator(26);
    std::string randomBytes;
    for (int i = 0; i < 3000; ++i) randomBytes += static_cast<char>(generator() & 0xFF);
    const struct {
        const char* name;
        std::string text;
        const char* problem;
    } cases[] = {
        {"3,000 random bytes", randomBytes, "not UTF-8 text"},
        {"a line without '='", "[pointer]\nsteadiness=20\nsteadiness 40\n",
         "line 3 is not a [section], a key=value line or a ';' comment"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        windowShownAtBox.clear();
        closer.start(50);
        writeFile(store::confPath(), c.text);
        EXPECT_EQ(app::mainWin(devices), 0);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Repaired");
        EXPECT_NE(boxes[0].text.find(store::confPath()), std::string::npos) << boxes[0].text;
        EXPECT_NE(boxes[0].text.find(c.problem), std::string::npos) << boxes[0].text;
        EXPECT_NE(boxes[0].text.find(store::confPath() + ".bak"), std::string::npos) << boxes[0].text;
        EXPECT_FALSE(windowShownAtBox[0]);
        EXPECT_EQ(readFile(store::confPath() + ".bak"), c.text);
    }
}

// A named pipe for a data file would wait for a writer forever; the start
// names it in the failure box instead, before any window, and ends.
TEST_F(StartUp, ADataFileThatIsANamedPipeIsReportedAtOnce) {
    for (const char* name : {"settings.txt", "profile.txt"}) {
        SCOPED_TRACE(name);
        boxes.clear();
        windowShownAtBox.clear();
        const std::string path = store::configPath(name);
        std::filesystem::remove(path);
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        EXPECT_NE(app::mainWin(devices), 0);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Error");
        EXPECT_EQ(boxes[0].text, "Cannot read the file " + path + ": it is a named pipe, not a regular file");
        EXPECT_FALSE(windowShownAtBox[0]);
        std::filesystem::remove(path);
    }
}

}  // namespace
