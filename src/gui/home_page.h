// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

class QLabel;
class QPixmap;

namespace gui {

// The picture the main panel shows at start and after the logo is clicked.
class HomePage : public QWidget {
public:
    explicit HomePage(QWidget* parent);
    // Given once it is decoded, before the window first shows.
    void setPicture(const QPixmap& picture);

private:
    QLabel* picture_;
};

}  // namespace gui
