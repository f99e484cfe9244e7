// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window for those who use the keyboard or a screen reader.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <set>

#include "support/page_window.h"

namespace {

bool isControl(QWidget* widget) {
    return qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget);
}

// What a screen reader says for a control: its own name, else its text.
QString spoken(QWidget* widget) {
    if (!widget->accessibleName().isEmpty()) return widget->accessibleName();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    return QString();
}

// On every page, Tab reaches every control on screen, and each has a name.
TEST(KeyboardAndReader, TabReachesEveryNamedControl) {
    PageWindow page(store::splitLines(store::defaultText(1920, 1080)));
    page.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.window.get()));
    for (const char* command : {"span", "settings", "resBtn", "howtouse"}) {
        SCOPED_TRACE(command);
        page.press(command);
        std::set<QWidget*> onScreen;
        for (QWidget* widget : page.window->findChildren<QWidget*>())
            if (isControl(widget) && widget->isVisible()) onScreen.insert(widget);
        ASSERT_FALSE(onScreen.empty());
        std::set<QWidget*> reached;
        for (size_t presses = 0; presses < 2 * onScreen.size() + 2; ++presses) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : page.window.get(), Qt::Key_Tab);
            if (QWidget* focused = QApplication::focusWidget()) reached.insert(focused);
        }
        for (QWidget* control : onScreen) {
            EXPECT_TRUE(reached.count(control)) << control->objectName().toStdString() << " is never reached with Tab";
            EXPECT_FALSE(spoken(control).isEmpty()) << control->objectName().toStdString() << " has no name";
        }
    }
}

// A screen reader cannot read the home picture: its words are its description.
TEST(KeyboardAndReader, TheHomePictureCarriesItsWords) {
    PageWindow page(store::splitLines(store::defaultText(1920, 1080)));
    auto* picture = page.window->findChild<QLabel*>("mainimglbl");
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->accessibleName().isEmpty());
    const QString words = picture->accessibleDescription();
    for (const char* said : {">> CALIBRATION", ">> START", "ESC stops tracking from any window on X11",
                             "Stop tracking", "On Wayland", "sharing indicator"})
        EXPECT_TRUE(words.contains(said)) << said;
}

}  // namespace
