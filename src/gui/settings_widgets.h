// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPixmap>
#include <QString>

#include "gui/grid.h"
#include "gui/palette.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace gui {

// The settings page's widgets in its look, each named so that its style
// rules reach it and none of its children.

void styleNamed(QWidget* widget, const QString& body);
QString pageColours(const Palette& color);

template <class Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

QGridLayout* bareGrid(QWidget* frame);
QCheckBox* checkBox(QWidget* parent, const char* name, const QString& label, const Palette& color, Pad pad);
// Hidden until the page lays it out.
QLabel* fieldLabel(QWidget* parent, const char* name, const QString& label, const Palette& color);
// Hidden until the page lays it out.
QLineEdit* numberEntry(QWidget* parent, const char* name, const Palette& color, Pad pad);
// A row of its own under the resolution: a label in the first column, the
// row's controls to be placed after it.
QGridLayout* choiceRow(QWidget* frame, const char* name, const QString& label, const Palette& color);
QComboBox* choiceList(QWidget* parent, const char* name, const Palette& color);
QLabel* valueLabel(QWidget* parent, const char* name, const Palette& color);
QPushButton* imageButton(QWidget* parent, const char* name, const QPixmap& picture, const Palette& color, Pad pad);
QPushButton* textButton(QWidget* parent, const char* name, const QString& text, const Palette& color, Pad pad);

}  // namespace gui
