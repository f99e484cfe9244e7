#include "sharedmodules/tray.h"

#include <QIcon>
#include <QTimer>
#include <QWidget>

#include "sharedmodules/exit.h"

namespace sharedmodules {
namespace {
const char* const trayIconPath = "data/images/winIcon.ico";
}

Tray::Tray(QWidget* root) : icon_(QIcon(trayIconPath)) {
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
    if (!QSystemTrayIcon::isSystemTrayAvailable() || QIcon(trayIconPath).availableSizes().isEmpty()) {
        root->showMinimized();
        return;
    }
    root->hide();
    Tray tray(root);
    tray.run();
}

}  // namespace sharedmodules
