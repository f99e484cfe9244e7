// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

class QAction;
class QWidget;

namespace shell {

// The program's tray icon and its menu. The icon is in the tray while the
// main window is hidden there and while tracking runs; it holds "Stop
// tracking" only during a run. Nothing here waits: the main event loop goes
// on and the menu's entries act through it.
class Tray : public QObject {
    Q_OBJECT
public:
    explicit Tray(QWidget* root);

    // Hides the main window; the icon brings it back.
    void toTray();
    // Shows the main window again, as "Show" does.
    void fromTray();
    // Shows or hides "Stop tracking" (and with it the icon) around a run.
    void setTracking(bool tracking);
    // Takes the icon away for good, as the program ends.
    void stop();

    QMenu& menu() { return menu_; }
    QSystemTrayIcon& icon() { return icon_; }

signals:
    void stopTrackingRequested();

private:
    void showIconWhenNeeded();

    QWidget* root_;
    QMenu menu_;
    QSystemTrayIcon icon_;
    QAction* stopTracking_ = nullptr;
    bool inTray_ = false;
    bool tracking_ = false;
    bool stopped_ = false;
};

// Hides the main window in the tray. Where the desktop has no tray, the
// window is minimised instead, so the user is never left with a program they
// cannot see.
void minToTray(QWidget* root, Tray& tray);

// Whether the desktop has a tray that can show the program's icon.
bool trayUsable();

}  // namespace shell
