// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <opencv2/core.hpp>
#include <opencv2/highgui.hpp>

#include "gui/mainwin.h"
#include "gui/second_start.h"
#include "platform/highgui.h"
#include "store/settings.h"
#include "support/boxes.h"
#include "support/data_dir.h"

namespace {

class SecondStart : public ::testing::Test {
protected:
    DataDir dir;
    std::unique_ptr<gui::MainWindow> root;

    void SetUp() override {
        writeFile("data/src/profile.txt", "points: \nmaskparams: ");
        root.reset(gui::buildMainWindow(store::validateFiles(1920, 1080)));
        root->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(root.get()));
    }
};

// The user started Corvana again because they could not find its window.
TEST_F(SecondStart, BringsAMinimisedOrHiddenWindowBack) {
    for (const auto& putAway : {+[](QWidget* w) { w->showMinimized(); }, +[](QWidget* w) { w->hide(); }}) {
        putAway(root.get());
        QTest::qWait(50);
        gui::answerSecondStart();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(root.get()));
        EXPECT_FALSE(root->isMinimized());
    }
}

// While tracking runs, the main window showing up would sit in the light's
// way; a box says why nothing else happens.
TEST_F(SecondStart, WhileTrackingRunsSaysSoInABox) {
    root->hide();
    platform::openWindow("Corvana");
    cv::imshow("Corvana", cv::Mat(60, 200, CV_8UC3, cv::Scalar::all(0)));
    cv::waitKey(1);

    const auto seen = answerBoxes({QMessageBox::Ok});
    gui::answerSecondStart();
    platform::closeAllWindows();

    ASSERT_EQ(seen->size(), 1u);
    EXPECT_EQ(seen->at(0).title, "Corvana");
    EXPECT_EQ(seen->at(0).text.rfind("Corvana is already running and tracking the light.", 0), 0u) << seen->at(0).text;
    EXPECT_FALSE(root->isVisible());
}

}  // namespace
