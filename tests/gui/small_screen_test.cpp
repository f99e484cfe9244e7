// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a screen smaller than it, as on a 1024 x 768 projector.
// Runs where the test display is that small (ctest starts one for it).
#include <QAbstractButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>
#include <gtest/gtest.h>

#include "gui/window_fit.h"
#include "support/page_window.h"

namespace {

TEST(WindowFit, TheDesignedSizeWhereverItFitsAndTheScreenOtherwise) {
    const struct {
        QSize available;
        QSize window;
    } cases[] = {
        {{1920, 1080}, {1280, 720}},
        {{1280, 720}, {1280, 720}},
        {{1024, 768}, {1008, 720}},
        {{1366, 705}, {1280, 657}},
        {{800, 600}, {784, 552}},
    };
    for (const auto& c : cases) EXPECT_EQ(gui::fittedWindowSize(c.available), c.window) << c.available.width();
}

// Every control of every page can be brought into view inside the screen
// and clicked there.
TEST(SmallScreen, EveryControlOfEveryPageIsReachable) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    if (screen.width() >= 1280 && screen.height() >= 720) GTEST_SKIP() << "the display is not smaller than the window";
    PageWindow page(store::splitLines(store::defaultText(screen.width(), screen.height())));
    EXPECT_TRUE(screen.contains(page.window->geometry())) << "the window runs off the screen";
    auto* scroll = page.window->findChild<QScrollArea*>("scroll");
    ASSERT_NE(scroll, nullptr);
    for (const char* command : {"span", "settings", "resBtn", "howtouse"}) {
        page.press(command);
        for (QWidget* control : page.window->findChildren<QWidget*>()) {
            const bool isControl = qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control);
            if (!isControl || !control->isVisible()) continue;
            // As a user would scroll to it: with the page laid out first.
            PageWindow::settle();
            scroll->ensureWidgetVisible(control, 0, 0);
            PageWindow::settle();
            const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
            const QRect inView(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size());
            // Enough of it in sight to click on.
            const QRect clickable = onScreen & inView & screen;
            EXPECT_TRUE(clickable.width() >= std::min(16, onScreen.width()) &&
                        clickable.height() >= std::min(16, onScreen.height()))
                << command << ": " << control->objectName().toStdString() << " cannot be reached";
        }
    }
}

}  // namespace
