// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QEventLoop>
#include <QMenu>
#include <QSystemTrayIcon>

class QWidget;

namespace sharedmodules {

// One trip to the tray: the icon, its menu and the loop that runs nested on
// the GUI thread until a menu entry stops it.
class Tray {
public:
    explicit Tray(QWidget* root);
    void run();
    void stop();
    QMenu& menu() { return menu_; }
    QSystemTrayIcon& icon() { return icon_; }

private:
    QMenu menu_;
    QSystemTrayIcon icon_;
    QEventLoop loop_;
};

// Brings the main window back from the tray once the tray loop has returned.
void showProgram(QWidget* root, Tray* tray);

// Hides the main window in the tray and returns when the user chose "Show" or
// "Quit". Where the desktop has no tray, the window is minimised instead, so
// the user is never left with a program they cannot see.
void minToTray(QWidget* root);

}  // namespace sharedmodules
