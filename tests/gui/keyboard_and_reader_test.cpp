// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window for those who use the keyboard or a screen reader.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <optional>
#include <algorithm>
#include <set>

#include "gui/save_changes_box.h"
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

// What the screen reader's bridge reads: Qt's accessible interface.
QString readerName(QObject* object) { return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name); }

// Qt's own interface names a drop-down list by its current item; the lists
// are read by what they choose, their item being their value.
TEST(KeyboardAndReader, TheSettingsListsAreReadByWhatTheyChoose) {
    PageWindow page(store::splitLines(store::defaultText(1920, 1080)));
    page.press("settings");
    for (const auto& [name, spokenAs] : {std::pair{"screenList", "Monitor"}, std::pair{"cameraList", "Camera"}}) {
        SCOPED_TRACE(name);
        auto* list = page.shown<QComboBox>(name);
        ASSERT_NE(list, nullptr);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(list);
        EXPECT_EQ(reader->text(QAccessible::Name), spokenAs);
        EXPECT_EQ(reader->role(), QAccessible::ComboBox);
        EXPECT_EQ(reader->text(QAccessible::Value), list->currentText());
        ASSERT_EQ(reader->childCount(), 1);
        EXPECT_EQ(reader->child(0)->object(), static_cast<QObject*>(list->view()));
    }
}

// The arrows are drawn, not said; the visible text stays as it is.
TEST(KeyboardAndReader, SidebarCommandsAreReadWithoutTheirArrows) {
    PageWindow page(store::splitLines(store::defaultText(1920, 1080)));
    const std::pair<const char*, const char*> commands[] = {
        {"start", "START"}, {"calibration", "CALIBRATION"}, {"settings", "SETTINGS"}, {"howtouse", "MORE INFO"}};
    for (const auto& [name, spokenAs] : commands) {
        auto* button = page.shown<QAbstractButton>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(readerName(button), spokenAs);
        EXPECT_EQ(button->text(), QString(">> ") + spokenAs);
    }
}

// Tab and a screen reader go through the real "Unsaved Changes" box's
// buttons from left to right, as they are shown, Tab starting at the
// default one.
TEST(KeyboardAndReader, TheUnsavedChangesBoxTabsAndReadsInTheOrderShown) {
    PageWindow page(store::splitLines(store::defaultText(1920, 1080)));
    page.showRealBoxes();
    QStringList shown, reached, read;
    std::function<void()> walk = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(0, walk);
            return;
        }
        const QList<QAbstractButton*> made = box->buttons();
        std::vector<QAbstractButton*> buttons(made.begin(), made.end());
        std::sort(buttons.begin(), buttons.end(),
                  [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
        for (QAbstractButton* button : buttons) shown << button->text();
        QAccessibleInterface* row = QAccessible::queryAccessibleInterface(box->findChild<QDialogButtonBox*>());
        for (int i = 0; i < row->childCount(); ++i)
            if (row->child(i)->role() == QAccessible::PushButton) read << row->child(i)->text(QAccessible::Name);
        for (size_t i = 0; i <= buttons.size(); ++i) {
            auto* focused = qobject_cast<QAbstractButton*>(box->focusWidget());
            reached << (focused ? focused->text() : QString("(no button)"));
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Tab);
        }
        QTest::keyClick(box, Qt::Key_Escape);
    };
    QTimer::singleShot(0, walk);
    std::optional<gui::SaveChoice> chosen;
    gui::askSaveChanges([&](gui::SaveChoice choice) { chosen = choice; });
    ASSERT_TRUE(answered([&] { return chosen.has_value(); }));
    EXPECT_EQ(*chosen, gui::SaveChoice::cancel);
    EXPECT_EQ(shown, QStringList({"Save", "Discard", "Cancel"}));
    EXPECT_EQ(reached, shown + QStringList{shown.front()});
    EXPECT_EQ(read, shown);
}

}  // namespace
