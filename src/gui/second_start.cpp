// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/second_start.h"

#include <QApplication>

#include "gui/mainwin.h"
#include "platform/highgui.h"
#include "sharedmodules/messagebox.h"

namespace gui {
namespace {

// The tracking loop's status window, up for exactly as long as a run lasts.
const char* const trackingWindow = "Corvana";

}  // namespace

void answerSecondStart() {
    if (platform::windowVisible(trackingWindow)) {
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
