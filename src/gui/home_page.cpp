// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/home_page.h"

#include <QGridLayout>
#include <QLabel>

#include "gui/grid.h"

namespace gui {

HomePage::HomePage(const QPixmap& picture, QWidget* parent) : QWidget(parent) {
    setObjectName("homePage");
    auto* mainimglbl = new QLabel(this);
    mainimglbl->setObjectName("mainimglbl");
    mainimglbl->setPixmap(picture);
    place(panelGrid(this), mainimglbl, 0, 0, centred);
}

}  // namespace gui
