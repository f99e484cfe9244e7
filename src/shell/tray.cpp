// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tray.h"

#include <QAction>
#include <QIcon>
#include <QTimer>
#include <QWidget>

#include "platform/assets.h"
#include "platform/paths.h"
#include "shell/exit.h"

namespace shell {
namespace {
QIcon trayIcon() { return QIcon(QString::fromStdString(platform::assetPath(platform::assets::windowIcon))); }
}  // namespace

// The window is the QObject parent and deletes the tray with itself. The icon stays hidden until
// toTray() or setTracking(true) gives a reason to show it.
Tray::Tray(QWidget* root) : QObject(root), root_(root), icon_(trayIcon()) {
    icon_.setToolTip("Corvana");
    menu_.setTitle("Corvana");
    connect(menu_.addAction(tr("Quit")), &QAction::triggered, this, [this] { quitProgram(root_, this, true); });
    connect(menu_.addAction(tr("Show")), &QAction::triggered, this, &Tray::fromTray);
    stopTracking_ = menu_.addAction(tr("Stop tracking"));
    stopTracking_->setVisible(false);
    connect(stopTracking_, &QAction::triggered, this, &Tray::stopTrackingRequested);
    icon_.setContextMenu(&menu_);
}

void Tray::toTray() {
    inTray_ = true;
    root_->hide();
    showIconWhenNeeded();
}

void Tray::setTracking(bool tracking) {
    tracking_ = tracking;
    stopTracking_->setVisible(tracking);
    showIconWhenNeeded();
}

void Tray::stop() {
    // Nothing resets this flag, so a later toTray() or setTracking(true) cannot bring the icon
    // back.
    stopped_ = true;
    showIconWhenNeeded();
}

// Every change of the three flags must be followed by this call. If "Show" is chosen during a run,
// inTray_ turns false but tracking_ keeps the icon up until setTracking(false).
void Tray::showIconWhenNeeded() { icon_.setVisible(!stopped_ && (inTray_ || tracking_)); }

void Tray::fromTray() {
    inTray_ = false;
    showIconWhenNeeded();
    // After the menu has closed, so that the window comes up in front of it.
    QTimer::singleShot(0, root_, [root = root_] { root->showNormal(); });
}

// An icon whose image cannot be loaded has no sizes; hiding the window behind it would leave
// nothing visible to click.
bool trayUsable() { return QSystemTrayIcon::isSystemTrayAvailable() && !trayIcon().availableSizes().isEmpty(); }

void minToTray(QWidget* root, Tray& tray) {
    if (!trayUsable()) {
        root->showMinimized();
        return;
    }
    tray.toTray();
}

}  // namespace shell
