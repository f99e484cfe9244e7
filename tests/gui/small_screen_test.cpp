// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a screen smaller than it, as on a 1024 x 768 projector.
// Runs where the test display is that small (ctest starts one for it).
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <cstdlib>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>
#include <gtest/gtest.h>

#include "gui/window_fit.h"
#include "platform/interface_scale.h"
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

TEST(WindowFit, TheInterfaceShrinksOnlyWhereTheWindowDoesNotFit) {
    const QSize needed = gui::designedSize + gui::decorationAllowance;
    const struct {
        QSize available;
        double scale;
    } cases[] = {
        {{1920, 1080}, 1},
        {{1296, 768}, 1},
        {{1024, 768}, 0.79},
        {{1280, 772}, 0.98},   // 1280 x 800 less a panel
        {{1366, 705}, 0.91},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(platform::fittingScale(c.available, needed), c.scale) << c.available.width();
}

// Every text of the page now shown, and whether it fits the room its widget has.
void expectEveryTextFits(QWidget* window, const char* page) {
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        QString text;
        int room = 0;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
            room = label->contentsRect().width() - 2 * label->margin();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
            QStyleOptionButton option;
            option.initFrom(button);
            room = button->contentsRect().width();
            // A check box draws its square before the text.
            if (qobject_cast<QCheckBox*>(button))
                room -= button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button).left();
        }
        if (text.isEmpty()) continue;
        const int needed = QFontMetrics(widget->font()).boundingRect(QRect(), Qt::TextExpandTabs, text).width();
        EXPECT_LE(needed, room) << page << ": \"" << text.toStdString() << "\" is cut";
    }
}

// On a screen smaller than the designed window the whole window is on the
// screen, no page scrolls, and no text is cut.
TEST(SmallScreen, EveryPageFitsWithoutScrollingOrCutText) {
    const QSize device = QGuiApplication::primaryScreen()->size() * QGuiApplication::primaryScreen()->devicePixelRatio();
    if (device.width() >= 1296 && device.height() >= 768) GTEST_SKIP() << "the display is not smaller than the window";
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    PageWindow page(store::splitLines(store::defaultText(screen.width(), screen.height())));
    EXPECT_TRUE(screen.contains(page.window->frameGeometry().united(page.window->geometry())))
        << "the window runs off the screen";
    auto* scroll = page.window->findChild<QScrollArea*>("scroll");
    ASSERT_NE(scroll, nullptr);
    const char* shotFolder = std::getenv("CORVANA_SCREENSHOTS");
    for (const char* command : {"span", "settings", "resBtn", "howtouse"}) {
        page.press(command);
        PageWindow::settle();
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << command;
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << command;
        expectEveryTextFits(page.window.get(), command);
        if (shotFolder)
            page.window->grab().save(QString("%1/%2.png").arg(shotFolder, command));
    }
}

}  // namespace
