// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Contrast as the user sees it: every text and the keyboard focus mark,
// measured on screenshots of the real window in both themes, at the scale
// of the test display (ctest runs these also on 1024 x 768 and 1280 x 720).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "gui/focus_mark.h"
#include "gui/scale.h"
#include "support/page_window.h"

namespace {

// Relative luminance and contrast ratio as the web's accessibility
// guidelines define them.
double luminance(QRgb colour) {
    const auto linear = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What the screen shows now in this rectangle of global coordinates.
QImage screenshot(const QRect& global) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, global.x(), global.y(), global.width(), global.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QRect globalRect(const QWidget* widget, const QRect& local) {
    return QRect(widget->mapToGlobal(local.topLeft()), local.size());
}

// A text as drawn: its background is the colour most of the area has, its
// ink the drawn pixel that stands out most from it (the core of a stroke;
// the smoothed edges of the letters lie between the two).
struct DrawnText {
    QRgb background = 0, ink = 0;
    double ratio = 0;
};

DrawnText drawnText(const QImage& picture) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y) & RGB_MASK];
    DrawnText drawn;
    drawn.background = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                           return a.second < b.second;
                       })->first;
    drawn.ink = drawn.background;
    for (const auto& [colour, count] : counts)
        if (contrast(colour, drawn.background) > contrast(drawn.ink, drawn.background)) drawn.ink = colour;
    drawn.ratio = contrast(drawn.ink, drawn.background);
    return drawn;
}

// Where a widget shows words, in its own coordinates; empty where it shows
// none (pictures, empty fields).
QRect textArea(QWidget* widget) {
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        return list->currentText().isEmpty()
                   ? QRect()
                   : list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    }
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text().isEmpty() || label->pixmap() ? QRect() : widget->rect();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().isEmpty() ? QRect() : widget->rect();
    if (auto* field = qobject_cast<QLineEdit*>(widget)) return field->text().isEmpty() ? QRect() : widget->rect();
    return QRect();
}

std::string hex(QRgb colour) { return QColor(colour).name().toStdString(); }

struct Theme {
    const char* line;
    const char* name;
};
const Theme themes[] = {{"theme: dark", "dark"}, {"theme: light", "light"}};

// The pages as the user opens them, with the resolution fields shown.
const std::vector<std::vector<const char*>> pages = {{"span"}, {"settings", "resBtn"}, {"howtouse"}};

std::vector<std::string> settingsWith(const char* themeLine) {
    std::vector<std::string> lines = store::splitLines(store::defaultText(1920, 1080));
    for (std::string& line : lines)
        if (line.rfind("theme:", 0) == 0) line = themeLine;
    return lines;
}

void open(PageWindow& page, const std::vector<const char*>& commands) {
    for (const char* command : commands) page.press(command);
    PageWindow::settle();
}

TEST(Contrast, EveryTextStandsOutFromItsBackground) {
    for (const Theme& theme : themes) {
        PageWindow page(settingsWith(theme.line));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.window.get()));
        for (const auto& commands : pages) {
            open(page, commands);
            for (QWidget* widget : page.window->findChildren<QWidget*>()) {
                if (!widget->isVisible()) continue;
                const QRect area = textArea(widget);
                if (area.isEmpty()) continue;
                const DrawnText drawn = drawnText(screenshot(globalRect(widget, area)));
                std::cout << "[ contrast ] " << theme.name << " scale " << gui::scale() << " "
                          << widget->objectName().toStdString() << ": " << hex(drawn.ink) << " on "
                          << hex(drawn.background) << " " << drawn.ratio << ":1\n";
                EXPECT_GE(drawn.ratio, 4.5) << theme.name << ", " << commands.front() << ": "
                                            << widget->objectName().toStdString();
            }
        }
    }
}

// The open lists: every item, the chosen one (drawn in the highlight) too.
TEST(Contrast, TheOpenListsItemsStandOut) {
    for (const Theme& theme : themes) {
        PageWindow page(settingsWith(theme.line));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.window.get()));
        open(page, {"settings"});
        for (const char* name : {"screenList", "cameraList"}) {
            auto* list = page.shown<QComboBox>(name);
            ASSERT_NE(list, nullptr) << name;
            list->showPopup();
            QAbstractItemView* view = list->view();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
            PageWindow::settle();
            for (int row = 0; row < list->count(); ++row) {
                // Inside the item, clear of the frame and of its neighbours.
                const QRect item = view->visualRect(list->model()->index(row, 0)).adjusted(2, 2, -2, -2);
                const DrawnText drawn = drawnText(screenshot(globalRect(view->viewport(), item)));
                std::cout << "[ contrast ] " << theme.name << " scale " << gui::scale() << " " << name << " item "
                          << row << ": " << hex(drawn.ink) << " on " << hex(drawn.background) << " " << drawn.ratio
                          << ":1\n";
                EXPECT_GE(drawn.ratio, 4.5) << theme.name << ", " << name << " item " << row;
            }
            list->hidePopup();
            PageWindow::settle();
        }
    }
}

// The focus mark, as the focus moves with Tab: around the control, at least
// a line's length of pixels (twice its width and height) changes by 3:1 or
// more between before and after. The figure is the change of the last pixel
// of that line, the weakest.
TEST(Contrast, TheFocusMarkStandsOut) {
    for (const Theme& theme : themes) {
        PageWindow page(settingsWith(theme.line));
        page.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.window.get()));
        for (const auto& commands : pages) {
            open(page, commands);
            std::set<QWidget*> marked;
            const QRect window = globalRect(page.window.get(), page.window->rect());
            for (int presses = 0; presses < 30; ++presses) {
                const QImage before = screenshot(window);
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : page.window.get(),
                                Qt::Key_Tab);
                PageWindow::settle();
                QWidget* focused = QApplication::focusWidget();
                if (!focused || marked.count(focused)) continue;
                marked.insert(focused);
                const QImage after = screenshot(window);
                const int width = gui::FocusMark::lineWidth();
                const QRect around = QRect(focused->mapTo(page.window.get(), QPoint(0, 0)), focused->size())
                                         .adjusted(-width, -width, width, width)
                                         .intersected(page.window->rect());
                // A line all around the control, in pixels.
                const size_t line = 2 * (focused->width() + focused->height());
                std::vector<double> changes;
                for (int y = around.top(); y <= around.bottom(); ++y)
                    for (int x = around.left(); x <= around.right(); ++x)
                        changes.push_back(contrast(before.pixel(x, y), after.pixel(x, y)));
                std::sort(changes.begin(), changes.end(), std::greater<double>());
                const double ratio = changes.size() >= line ? changes[line - 1] : 1.0;
                const std::string name = focused->objectName().toStdString();
                std::cout << "[ contrast ] " << theme.name << " scale " << gui::scale() << " focus on " << name
                          << ": " << ratio << ":1\n";
                EXPECT_GE(ratio, 3.0) << theme.name << ", " << commands.front() << ": focus on " << name;
            }
            EXPECT_GE(marked.size(), 2u) << theme.name << ", " << commands.front();
        }
    }
}

}  // namespace
