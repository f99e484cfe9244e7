// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/grid.h"

#include <QGridLayout>
#include <QWidget>

#include "gui/scale.h"

namespace gui {

// Holds the layout helpers the pages share. Style sheets take margins as top, right, bottom, left
// while Pad begins with left, so {0, 0, 30, 30} becomes "30px 0px 30px 0px" at scale 1.
QString boxStyle(Pad pad, IPad ipad) {
    return QString("margin: %1px %2px %3px %4px; padding: %5px %6px;")
        .arg(px(pad.top))
        .arg(px(pad.right))
        .arg(px(pad.bottom))
        .arg(px(pad.left))
        .arg(px(ipad.y))
        .arg(px(ipad.x));
}

void place(QGridLayout* grid, QWidget* widget, int row, int column, Qt::Alignment align) {
    grid->addWidget(widget, row, column, align);
    // A child added to a parent that is already visible stays hidden until it is shown.
    widget->show();
}

QGridLayout* panelGrid(QWidget* page) {
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(99, 1);
    return grid;
}

void plainClickable(QWidget* widget) {
    widget->setCursor(Qt::PointingHandCursor);
    widget->setFocusPolicy(Qt::StrongFocus);
}

}  // namespace gui
