// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

class QPixmap;

namespace gui {

// The picture the main panel shows at start and after the logo is clicked.
class HomePage : public QWidget {
public:
    HomePage(const QPixmap& picture, QWidget* parent);
};

}  // namespace gui
