#include "gui/startup.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <optional>

#include "base/failure.h"
#include "gui/mainwin.h"
#include "gui/palette.h"
#include "gui/tracking_launcher.h"
#include "platform/mouse.h"
#include "sharedmodules/exit.h"
#include "sharedmodules/messagebox.h"
#include "store/settings.h"

namespace gui {
namespace {

// Nothing after an "Error" box when a data file cannot be read or written.
std::optional<store::StartupFiles> checkedFiles() {
    try {
        // Device pixels, as the mouse is driven, also where the desktop
        // scales its widgets.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize size = screen ? screen->size() * screen->devicePixelRatio() : QSize(0, 0);
        return store::validateFiles(size.width(), size.height());
    } catch (const base::Failure& failure) {
        sharedmodules::warning("Error", failure.what());
        return std::nullopt;
    }
}

}  // namespace

int mainWin() {
    registerFont();
    // The program ends only through quitProgram: a message box or a HighGUI
    // window closed while the main window is hidden must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    sharedmodules::installSignalHandlers();

    const std::optional<store::StartupFiles> files = checkedFiles();
    if (!files) return 1;

    QPointer<MainWindow> root = buildMainWindow(*files);
    if (files->settings.startup) startTracking(root);
    int status = 0;
    if (root && !sharedmodules::quitRequested(root)) {
        root->show();
        status = QApplication::exec();
    }
    platform::releaseLeftButtonIfHeld();
    delete root.data();
    return status;
}

}  // namespace gui
