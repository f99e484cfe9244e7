// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <chrono>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "gui/mainwin.h"
#include "shell/exit.h"
#include "shell/tray.h"
#include "store/settings.h"
#include "support/data_dir.h"
#include "support/typed_keys.h"

namespace {

class CloseRequest : public ::testing::Test {
protected:
    DataDir dir;

    QPointer<gui::MainWindow> open(const std::string& minimizeToTray) {
        writeFile("data/src/settings.txt",
                  "theme: dark\nwsize: 1\nhsize: 1\nstartup: False\nminimizeToTray: " + minimizeToTray);
        writeFile("data/src/profile.txt", "points: \nmaskparams: ");
        QPointer<gui::MainWindow> root =
            gui::buildMainWindow(store::validateFiles(1920, 1080), testDevices());
        root->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(root));
        return root;
    }

    // Runs the event loop the way start-up does, with a close request sent
    // from inside it; true when the loop ended by itself within `bound`.
    static bool loopEndsAfterClose(QWidget* root, std::chrono::milliseconds bound) {
        QTimer::singleShot(50, root, [root] { root->close(); });
        bool timedOut = false;
        const QObject scope;  // the timer dies with this call, not after it
        QTimer::singleShot(bound, &scope, [&] {
            timedOut = true;
            QApplication::exit(1);
        });
        QApplication::exec();
        return !timedOut;
    }
};

TEST_F(CloseRequest, WithoutTrayModeEndsTheProgram) {
    QPointer<gui::MainWindow> root = open("False");
    // Wide: ending is judged by the loop's own end, which comes at once.
    EXPECT_TRUE(loopEndsAfterClose(root, std::chrono::seconds(30)));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(root.isNull());
}

// This display has no system tray: the window is minimised rather than
// hidden where the user could never find it again.
TEST_F(CloseRequest, InTrayModeWithoutATrayMinimisesAndKeepsRunning) {
    for (const char* value : {"True", "true", "TRUE"}) {
        QPointer<gui::MainWindow> root = open(value);
        ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
        EXPECT_FALSE(loopEndsAfterClose(root, std::chrono::milliseconds(1500))) << value;
        ASSERT_FALSE(root.isNull());
        EXPECT_TRUE(root->isMinimized()) << value;
        EXPECT_FALSE(shell::quitRequested(root));
        delete root.data();
    }
}

TEST(Tray, ShowBringsTheWindowBackAsItWas) {
    QWidget root;
    root.resize(200, 100);
    root.show();
    shell::Tray tray(&root);
    const QList<QAction*> entries = tray.menu().actions();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0]->text(), "Quit");
    EXPECT_EQ(entries[1]->text(), "Show");
    EXPECT_EQ(entries[2]->text(), "Stop tracking");
    EXPECT_FALSE(entries[2]->isVisible());
    EXPECT_EQ(tray.icon().toolTip(), "Corvana");

    tray.toTray();
    EXPECT_FALSE(root.isVisible());
    EXPECT_TRUE(tray.icon().isVisible());
    entries[1]->trigger();
    EXPECT_FALSE(tray.icon().isVisible());
    QTRY_VERIFY(root.isVisible());
    EXPECT_FALSE(shell::quitRequested(&root));
}

// During a run the icon offers "Stop tracking", which only asks: the run
// decides; after the run the entry and the icon go away again.
TEST(Tray, StopTrackingIsOfferedDuringARunOnly) {
    QWidget root;
    shell::Tray tray(&root);
    QAction* stop = tray.menu().actions()[2];
    int requests = 0;
    QObject::connect(&tray, &shell::Tray::stopTrackingRequested, [&] { ++requests; });

    tray.setTracking(true);
    EXPECT_TRUE(stop->isVisible());
    EXPECT_TRUE(tray.icon().isVisible());
    stop->trigger();
    EXPECT_EQ(requests, 1);
    tray.setTracking(false);
    EXPECT_FALSE(stop->isVisible());
    EXPECT_FALSE(tray.icon().isVisible());

    // In the tray already: the icon stays after the run.
    tray.toTray();
    tray.setTracking(true);
    tray.setTracking(false);
    EXPECT_TRUE(tray.icon().isVisible());
}

TEST(Tray, QuitEndsTheProgramWithoutShowingTheWindow) {
    QPointer<QWidget> root = new QWidget;
    root->show();
    auto* tray = new shell::Tray(root);
    tray->toTray();
    tray->menu().actions()[0]->trigger();
    EXPECT_TRUE(shell::quitRequested(root));
    ASSERT_FALSE(root.isNull());
    EXPECT_FALSE(tray->icon().isVisible());
    EXPECT_FALSE(root->isVisible());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(root.isNull());
    // A quit asked for outside the main loop leaves every later local loop
    // (a message box's) returning at once; a run of the main loop clears it
    // for the tests that follow in this process.
    QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
    QApplication::exec();
}

}  // namespace
