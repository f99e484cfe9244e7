// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a screen smaller than it, as on a 1024 x 768 projector,
// or as tall as it, with a window manager's title bar to fit too. Runs where
// the test display is that small (ctest starts such displays).
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include "gui/scale.h"
#include "gui/window_fit.h"
#include "support/page_window.h"
#include "support/window_manager.h"
#include "support/x_clients.h"

namespace {

TEST(WindowFit, ShrinksOnlyWhereTheDesignedSizeDoesNotFit) {
    const struct {
        QSize available;
        double scale;
    } cases[] = {
        {{1920, 1080}, 1.0},
        // A screen exactly the designed size has no room for the title bar.
        {{1280, 720}, 672.0 / 720},
        // Room for the title bar and borders is left on a smaller screen.
        {{1024, 768}, 1008.0 / 1280},
        // 1280 x 800 with a panel: the designed size and a title bar fit.
        {{1280, 760}, 1.0},
        {{1366, 705}, 657.0 / 720},
        {{800, 600}, 784.0 / 1280},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(gui::fittedScale(c.available), c.scale) << c.available.width() << "x" << c.available.height();
}

TEST(WindowFit, DesignedLengthsScaleAndThinLinesStay) {
    const double before = gui::scale();
    gui::setScale(1008.0 / 1280);
    EXPECT_EQ(gui::px(gui::designedSize), QSize(1008, 567));
    EXPECT_EQ(gui::px(1), 1);
    EXPECT_EQ(gui::px(0), 0);
    EXPECT_DOUBLE_EQ(gui::pt(12), 12 * 1008.0 / 1280);
    gui::setScale(before);
}

// What the user cannot read in full: a one-line text wider than the room
// inside its widget, or a wrapped one taller than it.
std::string cutText(QWidget* widget) {
    QString text;
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QRect room = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        for (int i = 0; i < list->count(); ++i)
            if (QFontMetrics(list->font()).horizontalAdvance(list->itemText(i)) > room.width())
                return list->itemText(i).toStdString();
        return "";
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        text = label->text();
        if (label->wordWrap())
            return label->heightForWidth(label->contentsRect().width()) > label->contentsRect().height()
                       ? text.toStdString()
                       : "";
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        text = button->text();
        // The check box's indicator and the button's padding need room too.
        if (widget->sizeHint().width() > widget->width()) return text.toStdString();
    }
    if (text.isEmpty()) return "";
    const bool fits = QFontMetrics(widget->font()).horizontalAdvance(text) <= widget->contentsRect().width();
    return fits ? "" : text.toStdString();
}

// Every page, whole, inside the screen under a window manager's frame: no
// scroll bar, nothing past the window's edge, no text cut, the sidebar's
// footer in sight.
TEST(SmallScreen, EveryPageShowsWholeWithNothingCut) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    if (gui::fittedScale(screen.size()) == 1.0) GTEST_SKIP() << "the display has room for the window and its frame";
    WindowManager manager;
    ASSERT_TRUE(manager.running());
    PageWindow page(store::splitLines(store::defaultText(screen.width(), screen.height())));
    QWidget* window = page.window.get();
    // The frame as the X server has it, title bar included.
    const auto frame = [window] { return xFrameOf(window->winId()); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame().top() < window->geometry().top(); }, 10000))
        << "the window manager put no title bar on the window";
    EXPECT_TRUE(screen.contains(frame())) << "the window runs off the screen";
    for (const char* footer : {"credit", "version"}) {
        const QWidget* part = page.shown<QWidget>(footer);
        ASSERT_NE(part, nullptr) << footer;
        EXPECT_TRUE(screen.contains(QRect(part->mapToGlobal(QPoint(0, 0)), part->size()))) << footer << " is off the screen";
    }
    // The designed proportions are kept.
    EXPECT_NEAR(double(window->width()) / window->height(), 1280.0 / 720, 0.01);

    const struct {
        const char* command;
        std::vector<const char*> then;
        const char* mustShow;
    } pages[] = {
        {"span", {}, "mainimglbl"},
        // The resolution fields and SAVE shown, as the user sees them at their widest.
        {"settings", {"resBtn"}, "save"},
        {"howtouse", {}, "websitebtn"},
    };
    for (const auto& p : pages) {
        page.press(p.command);
        for (const char* name : p.then) page.press(name);
        PageWindow::settle();
        EXPECT_TRUE(page.shown<QWidget>(p.mustShow)) << p.command << ": " << p.mustShow << " is not on screen";
        const QRect inWindow = window->rect();
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            const std::string name = w->objectName().toStdString();
            EXPECT_FALSE(qobject_cast<QScrollBar*>(w)) << p.command << ": a scroll bar shows";
            EXPECT_TRUE(inWindow.contains(QRect(w->mapTo(window, QPoint(0, 0)), w->size())))
                << p.command << ": " << name << " runs past the window's edge";
            const std::string cut = cutText(w);
            EXPECT_EQ(cut, "") << p.command << ": " << name << " is cut";
        }
    }
}

}  // namespace
