// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "gui/settings_page.h"
#include "store/conf_file.h"
#include "support/boxes.h"
#include "support/fake_devices.h"
#include "support/page_window.h"

namespace {

const std::vector<std::string> fiveLines = {"theme: dark", "wsize: 1280", "hsize: 720", "startup: False",
                                            "minimizeToTray: False"};

struct ChoicesPage : PageWindow {
    ChoicesPage() : PageWindow(fiveLines) { press("settings"); }
    gui::SettingsPage* page() const { return window->findChild<gui::SettingsPage*>("settingsPage"); }
    bool visible(const char* name) const { return shown<QWidget>(name) != nullptr; }
    QComboBox* list(const char* name) const { return shown<QComboBox>(name); }
    QStringList items(const char* name) const {
        QStringList texts;
        for (int i = 0; i < list(name)->count(); ++i) texts << list(name)->itemText(i);
        return texts;
    }
    // The user's way of choosing: the keyboard on the closed list.
    void choose(const char* name, int steps) {
        for (int i = 0; i < steps; ++i) QTest::keyClick(list(name), Qt::Key_Down);
        settle();
    }
    QString conf(const char* key) const {
        return QSettings(QString::fromStdString(store::confPath()), QSettings::IniFormat).value(key).toString();
    }
    std::string settingsFile() const { return readFile(store::settingsPath()); }
};

TEST(SettingsChoices, ListsTheCamerasByNameAndRemembersTheChoiceByItsStablePath) {
    const FakeDevices devices;
    ChoicesPage page;
    page.page()->setDeviceRoot(devices.root());
    EXPECT_EQ(page.items("cameraList"), QStringList({"HD Webcam C270", "Integrated Camera"}));
    EXPECT_EQ(page.list("cameraList")->currentIndex(), -1);

    page.choose("cameraList", 1);
    EXPECT_EQ(page.list("cameraList")->currentText(), "HD Webcam C270");
    page.press("save");
    EXPECT_EQ(page.conf("camera/path"), "/dev/v4l/by-id/usb-046d_0825_A1B2C3-video-index0");
    EXPECT_EQ(page.window->settings().camera, "/dev/v4l/by-id/usb-046d_0825_A1B2C3-video-index0");
    EXPECT_EQ(page.settingsFile(), store::joinLines(fiveLines));

    // Reopened, the page shows the choice; a camera unplugged since stays
    // listed, so that looking at the page does not lose it.
    page.page()->setDeviceRoot("/nonexistent-root");
    EXPECT_EQ(page.items("cameraList"),
              QStringList({"/dev/v4l/by-id/usb-046d_0825_A1B2C3-video-index0 \u2014 not connected"}));
    EXPECT_EQ(page.list("cameraList")->currentIndex(), 0);
}

// The list shows the camera this start really uses: one given for it, by
// what the user knows it as and where it came from, in a list that cannot
// change it; without one, the cameras there are, or that there are none.
TEST(SettingsChoices, TheCameraListShowsTheCameraThisStartUses) {
    const FakeDevices devices;
    const QTemporaryDir folder;
    const std::string video = folder.filePath("clip.avi").toStdString();
    writeFile(video, "not really a video");
    const struct {
        const char* name;
        std::string root, camera, from;
        QStringList items;
        bool changeable;
    } cases[] = {
        {"missing file", "/nonexistent-root", "recording.avi", "the command line",
         {"recording.avi (from the command line)"}, false},
        {"file by path", "/nonexistent-root", video, "CORVANA_CAMERA", {"clip.avi (from CORVANA_CAMERA)"}, false},
        {"address", "/nonexistent-root", "rtsp://cam.local/live", "the command line",
         {"rtsp://cam.local/live (from the command line)"}, false},
        {"listed device", devices.root(), "/dev/video10", "the command line",
         {"Integrated Camera (from the command line)"}, false},
        {"index", devices.root(), "3", "CORVANA_CAMERA", {"camera device 3 (from CORVANA_CAMERA)"}, false},
        {"no camera at all", "/nonexistent-root", "", "", {"No camera found"}, true},
        {"cameras, none given", devices.root(), "", "", {"HD Webcam C270", "Integrated Camera"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChoicesPage page;
        page.page()->setDeviceRoot(c.root);
        page.window->devices().chosen.camera = c.camera;
        page.window->devices().chosen.cameraFrom = c.from;
        page.press("settings");
        EXPECT_EQ(page.items("cameraList"), c.items);
        EXPECT_EQ(page.list("cameraList")->isEnabled(), c.changeable);
        if (c.items.size() == 1) EXPECT_EQ(page.list("cameraList")->currentIndex(), 0);

        // Saving another change keeps the saved camera: the one given is
        // for this start only.
        page.press("startupChk");
        page.press("save");
        EXPECT_EQ(page.conf("camera/path"), "");
        EXPECT_EQ(page.window->settings().camera, "");
    }
}

TEST(SettingsChoices, ChoosingAMonitorFillsTheResolutionAndSavesItsName) {
    ChoicesPage page;
    const QStringList monitors = page.items("screenList");
    ASSERT_EQ(monitors.size(), 2);
    EXPECT_TRUE(monitors[1].endsWith("\u2014 1920 \u00d7 1080, primary")) << monitors[1].toStdString();
    EXPECT_FALSE(page.visible("wtxt"));

    page.choose("screenList", 1);
    EXPECT_EQ(page.shown<QLineEdit>("wtxt")->text(), "1920");
    EXPECT_EQ(page.shown<QLineEdit>("htxt")->text(), "1080");
    EXPECT_TRUE(page.visible("save"));
    page.shown<QLineEdit>("wtxt")->setText("1900");
    page.press("save");

    const std::string name = page.window->settings().screen;
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(page.conf("screen/name").toStdString(), name);
    EXPECT_EQ(page.settingsFile(), store::joinLines({"theme: dark", "wsize: 1900", "hsize: 1080", "startup: False",
                                                     "minimizeToTray: False"}));
}

TEST(SettingsChoices, TheSteadinessSliderIsOffByDefaultAndSavedInTheConfFile) {
    ChoicesPage page;
    QSlider* slider = page.shown<QSlider>("steadiness");
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(page.shown<QLabel>("steadinessValue")->text(), "off");
    page.press("themeChk");
    page.press("save");
    EXPECT_FALSE(fileExists(store::confPath())) << "no choice of corvana.conf was made";

    QTest::keyClick(slider, Qt::Key_PageUp);
    PageWindow::settle();
    EXPECT_EQ(page.shown<QLabel>("steadinessValue")->text(), "10");
    EXPECT_TRUE(page.visible("save"));
    page.press("save");
    EXPECT_EQ(page.conf("pointer/steadiness"), "10");
    EXPECT_EQ(page.window->settings().steadiness, 10);
}

// Each edge has its list of the same five choices, None at first; a choice
// is saved under [edges] and the page shows it when it is opened again.
TEST(SettingsChoices, EachEdgeHasItsListOfActionsSavedInTheConfFile) {
    const QStringList choices = {"None", "Hover", "Right click", "Middle click", "Double click"};
    const char* const lists[] = {"edgeLeft", "edgeRight", "edgeTop", "edgeBottom"};
    ChoicesPage page;
    for (const char* name : lists) {
        EXPECT_EQ(page.items(name), choices) << name;
        EXPECT_EQ(page.list(name)->currentText(), "None") << name;
        EXPECT_FALSE(page.list(name)->accessibleName().isEmpty()) << name;
    }
    EXPECT_EQ(page.shown<QLabel>("edgeRightLbl")->text(), "Right:");
    page.choose("edgeRight", 2);
    page.choose("edgeTop", 4);
    EXPECT_TRUE(page.visible("save"));
    page.press("save");
    EXPECT_EQ(page.conf("edges/right"), "right-click");
    EXPECT_EQ(page.conf("edges/top"), "double-click");
    EXPECT_EQ(page.conf("edges/left"), "");
    EXPECT_EQ(page.window->settings().edges.right, store::EdgeAction::rightClick);
    EXPECT_EQ(page.settingsFile(), store::joinLines(fiveLines));

    page.press("howtouse");
    page.press("settings");
    EXPECT_EQ(page.list("edgeRight")->currentText(), "Right click");
    EXPECT_EQ(page.list("edgeTop")->currentText(), "Double click");
    EXPECT_EQ(page.list("edgeLeft")->currentText(), "None");
}

// What the user meets when leaving the page with a change not saved, and
// what each answer does, by a sidebar command and by the window's close.
TEST(SettingsChoices, LeavingWithUnsavedChangesAsksSaveDiscardOrCancel) {
    const struct {
        QMessageBox::StandardButton answer;
        bool leaves;
        const char* startupLine;  // in the file afterwards
    } cases[] = {
        {QMessageBox::Save, true, "startup: True"},
        {QMessageBox::Discard, true, "startup: False"},
        {QMessageBox::Cancel, false, "startup: False"},
    };
    for (const bool byClose : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(byClose ? "close " : "more info ") + std::to_string(c.answer));
            ChoicesPage page;
            bool closed = false;
            page.window->onClose = [&] { closed = true; };
            page.press("startupChk");
            page.showRealBoxes();
            const auto seen = answerBoxes({c.answer, QMessageBox::Ok});
            if (byClose)
                page.window->close();
            else
                page.press("howtouse");
            ASSERT_TRUE(boxesAnswered());
            ASSERT_GE(seen->size(), 1u);
            EXPECT_EQ(seen->at(0).title, "Unsaved Changes");
            EXPECT_EQ(seen->at(0).text, "Save changes?");
            EXPECT_EQ(byClose ? closed : page.window->currentPage() != page.page(), c.leaves);
            EXPECT_NE(page.settingsFile().find(c.startupLine), std::string::npos);
            EXPECT_EQ(page.window->settings().startup, c.answer == QMessageBox::Save);
        }
    }
}

TEST(SettingsChoices, LeavingWithNothingChangedAsksNothing) {
    ChoicesPage page;
    page.press("startupChk");
    page.press("startupChk");
    page.press("resBtn");
    page.press("howtouse");
    EXPECT_TRUE(page.boxes.empty());
    EXPECT_NE(page.window->currentPage(), page.page());
}

// A corvana.conf edited into something unreadable while the program ran is
// not written over in silence: the saved box says where its text went.
TEST(SettingsChoices, SavingOverAnUnreadableConfFileSaysWhereItsTextWent) {
    ChoicesPage page;
    const std::string edited = "; mine\n[pointer]\nsteadiness 40\n";
    writeFile(store::confPath(), edited);
    QTest::keyClick(page.shown<QSlider>("steadiness"), Qt::Key_PageUp);
    PageWindow::settle();
    page.press("save");
    ASSERT_EQ(page.boxes.size(), 1u);
    EXPECT_EQ(page.boxes[0].title, "Changes Saved");
    EXPECT_NE(page.boxes[0].text.find("line 3 is not a [section], a key=value line or a ';' comment"),
              std::string::npos)
        << page.boxes[0].text;
    EXPECT_NE(page.boxes[0].text.find("Its old text is kept in " + store::confPath() + ".bak."), std::string::npos)
        << page.boxes[0].text;
    EXPECT_EQ(readFile(store::confPath() + ".bak"), edited);
    EXPECT_EQ(page.conf("pointer/steadiness"), "10");
}

// A save that cannot be written is an "Error" box with the system's reason,
// never "Changes Saved", and both files keep their bytes. A file size limit
// of zero stands in for the full disk here.
TEST(SettingsChoices, ASaveThatCannotBeWrittenSaysWhyAndChangesNothing) {
    ChoicesPage page;
    const std::string oldConf = "; mine\n[pointer]\nsteadiness=20\n";
    writeFile(store::confPath(), oldConf);
    QTest::keyClick(page.shown<QSlider>("steadiness"), Qt::Key_PageUp);
    PageWindow::settle();

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit none = before;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
    page.press("save");
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, previousHandler);

    ASSERT_EQ(page.boxes.size(), 1u);
    EXPECT_EQ(page.boxes[0].title, "Error");
    EXPECT_NE(page.boxes[0].text.find(std::strerror(EFBIG)), std::string::npos) << page.boxes[0].text;
    EXPECT_EQ(readFile(store::confPath()), oldConf);
    EXPECT_EQ(page.settingsFile(), store::joinLines(fiveLines));
    EXPECT_TRUE(page.visible("save")) << "the change is still to be saved";
}

}  // namespace
