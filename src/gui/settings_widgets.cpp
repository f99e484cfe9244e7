// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/settings_widgets.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <string>

#include "gui/scale.h"

namespace gui {
namespace {

// Half way between the page and its text, so that both edges of the groove
// show without outshining the text.
QString groove(const Palette& color) {
    const QColor page(color.s), text(color.t);
    const QColor edge((page.red() + text.red()) / 2, (page.green() + text.green()) / 2,
                      (page.blue() + text.blue()) / 2);
    return QString("border: %1px groove %2; ").arg(px(2)).arg(edge.name());
}

}  // namespace

// Every rule names its widget, so that it does not spread to the children.
void styleNamed(QWidget* widget, const QString& body) {
    widget->setStyleSheet(QString("#%1 { %2 }").arg(widget->objectName(), body));
}

QString pageColours(const Palette& color) { return QString("background: %1; color: %2; ").arg(color.s, color.t); }

QGridLayout* bareGrid(QWidget* frame) {
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    return grid;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& label, const Palette& color, Pad pad) {
    auto* box = named(new QCheckBox(label, parent), name);
    box->setFont(uiFont(12));
    box->setFocusPolicy(Qt::NoFocus);
    // The toolkit's own indicator is drawn in the page colours, which leaves
    // an unticked box all but invisible on the dark page; a drawn square in
    // the text colour reads in both themes.
    box->setStyleSheet(QString("#%1 { %2 } "
                               "#%1::indicator { width: %5px; height: %5px; padding: %6px; border: %7px solid %3; "
                               "background: %4; background-clip: content; } "
                               "#%1::indicator:checked { background: %3; }")
                           .arg(name, pageColours(color) + QString("spacing: %1px; ").arg(px(8)) + boxStyle(pad),
                                color.t, color.s)
                           .arg(px(10))
                           .arg(px(2))
                           .arg(px(1)));
    return box;
}

QLabel* fieldLabel(QWidget* parent, const char* name, const QString& label, const Palette& color) {
    auto* lbl = named(new QLabel(label, parent), name);
    lbl->setFont(uiFont(12));
    styleNamed(lbl, pageColours(color) + boxStyle({0, 5, 0, 0}));
    lbl->hide();
    return lbl;
}

QGridLayout* choiceRow(QWidget* frame, const char* name, const QString& label, const Palette& color) {
    auto* row = named(new QFrame(frame), name);
    styleNamed(row, QString("background: %1; ").arg(color.s) + boxStyle({50, 0, 0, 12}));
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(px(10));
    auto* lbl = named(new QLabel(label, row), (std::string(name) + "Lbl").c_str());
    lbl->setFont(uiFont(12));
    lbl->setMinimumWidth(px(110));
    styleNamed(lbl, pageColours(color));
    place(grid, lbl, 0, 0, west);
    return grid;
}

QComboBox* choiceList(QWidget* parent, const char* name, const Palette& color) {
    auto* list = named(new QComboBox(parent), name);
    list->setFont(uiFont(11));
    list->setStyleSheet(QString("#%1 { %2 }")
                            .arg(name, pageColours(color) + groove(color) +
                                           QString("padding: %1px %2px; ").arg(px(2)).arg(px(6))));
    // The open list is a window of its own, which the list's rules do not
    // reach; and its menu-like items took the style's highlight, pale grey
    // under the page's text colour, unreadable in the dark theme. Its items
    // now draw as these rules say, the chosen one in the text colour with the
    // sidebar's colour on it, which stands out more than the page's from the
    // thin letters.
    list->setItemDelegate(new QStyledItemDelegate(list));
    list->view()->setStyleSheet(QString("QAbstractItemView { %1 selection-background-color: %2; selection-color: %3; } "
                                        "QAbstractItemView::item { %1 } "
                                        "QAbstractItemView::item:selected { background: %2; color: %3; }")
                                    .arg(pageColours(color), color.t, color.p));
    return list;
}

QLabel* valueLabel(QWidget* parent, const char* name, const Palette& color) {
    auto* lbl = named(new QLabel(parent), name);
    lbl->setFont(uiFont(12));
    styleNamed(lbl, pageColours(color));
    return lbl;
}

QLineEdit* numberEntry(QWidget* parent, const char* name, const Palette& color, Pad pad) {
    auto* field = named(new QLineEdit(parent), name);
    field->setFont(uiFont(12));
    const int border = 2, inner = 2;
    field->setFixedWidth(QFontMetrics(field->font()).horizontalAdvance(QString(10, '0')) +
                         2 * (px(border) + px(inner)) + px(pad.left) + px(pad.right));
    styleNamed(field, pageColours(color) + groove(color) +
                     QString("selection-background-color: %1; selection-color: %2; ").arg(color.t, color.p) +
                     boxStyle(pad, {inner, 0}));
    field->hide();
    return field;
}

QPushButton* imageButton(QWidget* parent, const char* name, const QPixmap& picture, const Palette& color,
                         Pad pad) {
    auto* button = named(new QPushButton(parent), name);
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
    plainClickable(button);
    // The picture overflows the 90 x 35 request into the inner padding, which
    // is exactly wide enough to show all of it.
    styleNamed(button, QString("border: none; background: %1; min-width: %2px; max-width: %2px; "
                          "min-height: %3px; max-height: %3px; ")
                          .arg(color.s)
                          .arg(px(90))
                          .arg(px(35)) +
                      boxStyle(pad, {20, 10}));
    return button;
}

QPushButton* textButton(QWidget* parent, const char* name, const QString& text, const Palette& color, Pad pad) {
    auto* button = named(new QPushButton(text, parent), name);
    button->setFont(uiFont(12));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QString("#%1 { %2 } #%1:pressed { background: %3; }")
                              .arg(name, pageColours(color) + groove(color) + boxStyle(pad, {20, 10}), color.p));
    // A crowded row shrinks the fields beside it, never the words.
    button->setMinimumWidth(button->sizeHint().width());
    return button;
}

}  // namespace gui
