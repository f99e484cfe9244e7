// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <Qt>

class QGridLayout;
class QWidget;

namespace gui {

// Space around a widget in its cell, through which the parent shows.
struct Pad {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// Space added inside a widget on each side, in its own background.
struct IPad {
    int x = 0, y = 0;
};

// Style sheet lines for both kinds of padding, given at the designed size
// and drawn at the window's scale; append to a widget's own.
QString boxStyle(Pad pad, IPad ipad = {});

// Where a widget stands in its cell. Fill stretches it over the whole cell; a
// widget that sticks to no side is centred.
constexpr Qt::Alignment fill = Qt::Alignment();
constexpr Qt::Alignment centred = Qt::AlignCenter;
constexpr Qt::Alignment west = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment east = Qt::AlignRight | Qt::AlignVCenter;

void place(QGridLayout* grid, QWidget* widget, int row, int column, Qt::Alignment align);

// The grid of a page of the main panel: the first row takes the spare
// height, and the columns stay as wide as their contents against the left
// edge, the spare width going to a column nothing is ever put in.
QGridLayout* panelGrid(QWidget* page);

// Makes a widget look like a plain link, with a hand cursor; it still takes
// the focus with Tab, for those who use the keyboard.
void plainClickable(QWidget* widget);

}  // namespace gui
