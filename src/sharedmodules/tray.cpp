// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sharedmodules/tray.h"

#include <QIcon>
#include <QTimer>
#include <QWidget>

#include "platform/assets.h"
#include "platform/paths.h"
#include "sharedmodules/exit.h"

namespace sharedmodules {
namespace {
QIcon trayIcon() { return QIcon(QString::fromStdString(platform::assetPath(platform::assets::windowIcon))); }
}  // namespace

Tray::Tray(QWidget* root) : icon_(trayIcon()) {
    icon_.setToolTip("Corvana");
    menu_.setTitle("Corvana");
    QObject::connect(menu_.addAction("Quit"), &QAction::triggered,
                     [this, root] { quitProgram(root, this, true); });
    QObject::connect(menu_.addAction("Show"), &QAction::triggered,
                     [this, root] { showProgram(root, this); });
    icon_.setContextMenu(&menu_);
}

void Tray::run() {
    icon_.show();
    loop_.exec();
}

void Tray::stop() {
    icon_.hide();
    loop_.quit();
}

void showProgram(QWidget* root, Tray* tray) {
    tray->stop();
    QTimer::singleShot(0, root, [root] { root->showNormal(); });
}

void minToTray(QWidget* root) {
    // Without a tray, or with an icon that cannot be drawn, the user would
    // have nothing to click to get the window back.
    if (!QSystemTrayIcon::isSystemTrayAvailable() || trayIcon().availableSizes().isEmpty()) {
        root->showMinimized();
        return;
    }
    root->hide();
    Tray tray(root);
    tray.run();
}

}  // namespace sharedmodules
