// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/second_start.h"

#include <QApplication>

#include "gui/mainwin.h"
#include "gui/vision.h"
#include "sharedmodules/messagebox.h"

namespace gui {

void answerSecondStart() {
    // No run without the vision part: asking it would load it for nothing.
    Vision* seeing = loadedVision();
    if (seeing && seeing->tracking()) {
        sharedmodules::popUp("Corvana",
                             "Corvana is already running and tracking the light.\n"
                             "Press ESC in the tracking window to stop tracking.",
                             sharedmodules::BoxKind::information);
        return;
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* root = dynamic_cast<MainWindow*>(widget)) {
            root->setWindowState(root->windowState() & ~Qt::WindowMinimized);
            root->show();
            root->raise();
            root->activateWindow();
        }
    }
}

}  // namespace gui
