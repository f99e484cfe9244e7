// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/second_start.h"

#include <QApplication>

#include "gui/mainwin.h"

namespace app {

// Picks out the main window by its dynamic type and clears only the minimised flag, so a maximised
// window stays maximised, before showing, raising and activating it.
void answerSecondStart() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* root = dynamic_cast<gui::MainWindow*>(widget)) {
            root->setWindowState(root->windowState() & ~Qt::WindowMinimized);
            root->show();
            root->raise();
            root->activateWindow();
        }
    }
}

}  // namespace app
