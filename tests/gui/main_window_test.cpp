// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "gui/mainwin.h"
#include "store/folder.h"
#include "store/settings.h"
#include "support/data_dir.h"
#include "support/typed_keys.h"

namespace {

// Checks the main window as it is built from a settings and a profile file: its title and fixed
// size, the colours painted for each theme, the arrangement of its parts and the way back to the
// home picture. A test calls open(), which writes both files, has them validated, builds the
// window and waits until it is on screen. Widgets are then found by object name through child(),
// and colours are read from a grab of the rendered window, so the tests depend on object names and
// pixels.
const std::string emptyProfile = "points: \nmaskparams: ";

class MainWindowTest : public ::testing::Test {
protected:
    // As a fixture member it is built before the test body, and so before open() writes its
    // relative paths, and it outlives the windows the body holds.
    DataDir dir;

    // The files are written before validateFiles is called, so the window follows this settings
    // text. The caller owns the window; one that is not exposed in time is reported but still
    // returned, as EXPECT_TRUE does not end the test.
    std::unique_ptr<gui::MainWindow> open(const std::string& settings) {
        writeFile("data/src/settings.txt", settings);
        writeFile("data/src/profile.txt", emptyProfile);
        std::unique_ptr<gui::MainWindow> root(
            gui::buildMainWindow(store::validateFiles(1920, 1080), testDevices()));
        root->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(root.get()));
        return root;
    }

    // The search goes through all levels below root. A name not found is reported here, but the
    // null pointer still goes back to the caller.
    static QWidget* child(QWidget* root, const char* name) {
        QWidget* w = root->findChild<QWidget*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

// p counts from root's top left corner, so a point inside a nested widget has to be mapped to root
// first.
QColor pixelAt(QWidget* root, QPoint p) { return root->grab().toImage().pixelColor(p); }

TEST_F(MainWindowTest, HasItsTitleAndAFixedSize) {
    auto root = open(store::defaultText(1920, 1080));
    // The tests' own configuration folder is not the per-user one.
    EXPECT_EQ(root->windowTitle(), "Corvana (" + QString::fromStdString(store::configDir()) + ")");
    EXPECT_EQ(root->size(), QSize(1280, 720));
    // Equal minimum and maximum sizes are what stop the user from resizing; the size alone would
    // also match a resizable window.
    EXPECT_EQ(root->minimumSize(), QSize(1280, 720));
    EXPECT_EQ(root->maximumSize(), QSize(1280, 720));
    EXPECT_FALSE(root->windowIcon().isNull());
}

// The colours are read off the rendered window, where the user sees them.
// The theme word counts in any letter case, as the start-up check accepts it.
TEST_F(MainWindowTest, PaintsThePaletteOfItsTheme) {
    const struct {
        const char* themeLine;
        // Expected colours are compared with QColor::name(), which gives '#' and six lower-case
        // digits, so they must be written that way.
        const char* sidebar;
        const char* panel;
    } cases[] = {
        {"theme: dark", "#111111", "#232323"},
        {"theme: light", "#ffffff", "#f3f3ff"},
        {"theme: Light", "#ffffff", "#f3f3ff"},
        {"theme: LIGHT", "#ffffff", "#f3f3ff"},
        {"theme: DARK", "#111111", "#232323"},
    };
    for (const auto& c : cases) {
        // The theme line last, with no break after it, is still found.
        auto root = open(std::string("wsize: 1\nhsize: 1\nstartup: False\nminimizeToTray: False\n") + c.themeLine);
        QWidget* sidebar = child(root.get(), "sidebar");
        QWidget* bottomright = child(root.get(), "bottomright");
        EXPECT_EQ(pixelAt(root.get(), sidebar->geometry().bottomLeft() + QPoint(2, -2)).name(), c.sidebar) << c.themeLine;
        EXPECT_EQ(pixelAt(root.get(), bottomright->geometry().center()).name(), c.panel) << c.themeLine;
        auto* start = static_cast<QPushButton*>(child(root.get(), "start"));
        EXPECT_EQ(pixelAt(root.get(), start->mapTo(root.get(), QPoint(2, start->height() / 2))).name(), c.sidebar);
    }
}

TEST_F(MainWindowTest, LaysOutTheSidebarPanelAndBottomStrip) {
    auto root = open(store::defaultText(1920, 1080));
    QWidget* sidebar = child(root.get(), "sidebar");
    QWidget* main = child(root.get(), "main");
    QWidget* bottomleft = child(root.get(), "bottomleft");

    EXPECT_EQ(sidebar->x(), 0);
    EXPECT_EQ(main->x(), sidebar->width());
    EXPECT_EQ(main->x() + main->width(), 1280);
    EXPECT_EQ(bottomleft->y(), sidebar->height());
    EXPECT_EQ(bottomleft->y() + bottomleft->height(), 720);
    // The logo, 360 wide with 20 on each side, sets the sidebar's width.
    EXPECT_GE(sidebar->width(), 400);

    // Checked from top to bottom, the widgets must not overlap: one at y 10 with height 40 ends in
    // row 49, so the next may start at 50 at the earliest. The start value -1 lets the first stand
    // at 0.
    const char* order[] = {"span", "start", "calibration", "settings", "howtouse"};
    int previousBottom = -1;
    for (const char* name : order) {
        QWidget* w = child(root.get(), name);
        EXPECT_TRUE(w->isVisible()) << name;
        EXPECT_GT(w->y(), previousBottom) << name;
        EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor) << name;
        previousBottom = w->y() + w->height() - 1;
    }
    const char* texts[][2] = {{"start", ">> START"}, {"calibration", ">> CALIBRATION"},
                              {"settings", ">> SETTINGS"}, {"howtouse", ">> MORE INFO"}};
    for (const auto& t : texts) EXPECT_EQ(static_cast<QPushButton*>(child(root.get(), t[0]))->text(), t[1]);

    auto* version = static_cast<QLabel*>(child(root.get(), "version"));
    EXPECT_EQ(version->text(), "v1.0");
    QWidget* credit = child(root.get(), "credit");
    EXPECT_TRUE(credit->isVisible());
    EXPECT_LT(credit->x(), version->x());
    EXPECT_EQ(credit->y() + credit->height(), bottomleft->height());

    auto* home = static_cast<QLabel*>(child(root.get(), "mainimglbl"));
    EXPECT_FALSE(home->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(root->currentPage(), home->parentWidget());
    auto* grid = static_cast<QGridLayout*>(home->parentWidget()->layout());
    // A fatal check, because the next line dereferences the item.
    ASSERT_NE(grid->itemAtPosition(0, 0), nullptr);
    EXPECT_EQ(grid->itemAtPosition(0, 0)->widget(), home);
    // The home picture fills the panel: it is made to the panel's size.
    EXPECT_EQ(home->pixmap(Qt::ReturnByValue).size(), main->size());
}

TEST_F(MainWindowTest, LogoBringsTheHomePictureBack) {
    auto root = open(store::defaultText(1920, 1080));
    QWidget* main = child(root.get(), "main");
    QWidget* home = child(root.get(), "mainimglbl");
    for (const char* page : {"settings", "howtouse"}) {
        QTest::mouseClick(child(root.get(), page), Qt::LeftButton);
        // The home picture must be hidden first, or its being visible after the click would prove
        // nothing.
        ASSERT_FALSE(home->isVisible()) << page;
        // The second click comes with the home picture already showing and must leave it there.
        for (int click = 0; click < 2; ++click) {
            QTest::mouseClick(child(root.get(), "span"), Qt::LeftButton);
            EXPECT_TRUE(home->isVisible()) << page;
            EXPECT_EQ(root->currentPage(), home->parentWidget()) << page;
        }
    }
    EXPECT_TRUE(main->isVisible());
}

}  // namespace
