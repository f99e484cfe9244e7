// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QScreen>
#include <optional>

#include "app/second_start.h"
#include "base/failure.h"
#include "gui/mainwin.h"
#include "gui/palette.h"
#include "platform/mouse.h"
#include "platform/paths.h"
#include "shell/exit.h"
#include "shell/messagebox.h"
#include "shell/single_instance.h"
#include "shell/vision_loader.h"
#include "store/folder.h"
#include "store/settings.h"

namespace app {
namespace {

// The running copy answered for itself; this copy only says what it found.
void tellAboutRunningCopy(shell::RunningCopy copy, const std::string& problem) {
    switch (copy) {
        case shell::RunningCopy::shown:
            break;
        case shell::RunningCopy::tracking:
            shell::popUp("Corvana",
                         QCoreApplication::translate("StartUp", "Corvana is already tracking. Press ESC to stop it (or close "
                                                     "its small \"Corvana\" window), then start it again.").toStdString(),
                         shell::BoxKind::information);
            break;
        case shell::RunningCopy::unreachable:
            shell::warning(shell::errorTitle(),
                           QCoreApplication::translate("StartUp", "Corvana is already running for this configuration folder, but "
                                                       "it does not answer.\nLook for its window or its tray icon; "
                                                       "if it no longer responds, end it and start Corvana again.").toStdString());
            break;
        case shell::RunningCopy::untrusted:
            shell::warning(shell::errorTitle(),
                           QCoreApplication::translate("StartUp", "Corvana is already running for this configuration folder, but "
                                                       "it was not asked to show itself:\n%1\nLook for its window "
                                                       "or its tray icon.")
                               .arg(QString::fromStdString(problem))
                               .toStdString());
            break;
    }
}

// Nothing is touched before these hold: the assets are all there, the user's
// folder can be written, and no other copy runs for this folder. Otherwise the
// exit status: 1 after an error box, 0 when the running copy took over.
std::optional<int> refusalToStart(shell::SingleInstance& instance) {
    try {
        const std::string missing = platform::missingAssetFolder(platform::assetDir());
        if (!missing.empty()) {
            shell::warning(shell::errorTitle(),
                           QCoreApplication::translate("StartUp", "Corvana's pictures, font and sounds are missing: the folder %1 "
                                                       "is not there.\nInstall Corvana again.")
                               .arg(QString::fromStdString(missing))
                               .toStdString());
            return 1;
        }
        store::prepareConfigDir();
        if (!instance.acquire()) {
            tellAboutRunningCopy(instance.runningCopy(), instance.problem());
            return instance.runningCopy() == shell::RunningCopy::untrusted ? 1 : 0;
        }
        if (!instance.problem().empty())
            shell::warning(shell::errorTitle(),
                           QCoreApplication::translate("StartUp", "%1\nCorvana runs, but a second start cannot bring this window "
                                                       "to the front.")
                               .arg(QString::fromStdString(instance.problem()))
                               .toStdString());
    } catch (const base::Failure& failure) {
        shell::warning(shell::errorTitle(), failure.what());
        return 1;
    }
    return std::nullopt;
}

// Nothing after an "Error" box when a data file cannot be read or written.
std::optional<store::StartupFiles> checkedFiles() {
    try {
        // Device pixels, as the mouse is driven, also where the desktop
        // scales its widgets.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize size = screen ? screen->size() * screen->devicePixelRatio() : QSize(0, 0);
        return store::validateFiles(size.width(), size.height());
    } catch (const base::Failure& failure) {
        shell::warning(shell::errorTitle(), failure.what());
        return std::nullopt;
    }
}

}  // namespace

int mainWin(platform::Devices devices) {
    gui::registerFont();
    // The program ends only through quitProgram: a message box or a HighGUI
    // window closed while the main window is hidden must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    shell::installSignalHandlers();
    shell::SingleInstance instance(QString::fromStdString(store::configDir()));
    std::optional<int> refused = refusalToStart(instance);
    std::optional<store::StartupFiles> files;
    if (!refused) {
        files = checkedFiles();
        if (!files) refused = 1;
    }
    QPointer<gui::MainWindow> root;
    bool loop = true;
    if (refused) {
        // The boxes saying why are answered in the event loop; the program
        // ends once they are.
        if (!shell::boxesPending()) return *refused;
        shell::afterBoxes([status = *refused] { QApplication::exit(status); });
    } else {
        QObject::connect(&instance, &shell::SingleInstance::showRequested, answerSecondStart);
        for (const store::Repair& repair : files->repairs)
            shell::popUp(QCoreApplication::translate("StartUp", "Repaired").toStdString(),
                         QCoreApplication::translate("StartUp", "The file %1 could not be used (%2) and has been set back to "
                                                     "its starting text.\nThe old text is kept in %3.")
                             .arg(QString::fromStdString(repair.file), QString::fromStdString(repair.problem), QString::fromStdString(repair.backup))
                             .toStdString(),
                         shell::BoxKind::information);

        // Every run of this program works with the same devices.
        root = gui::buildMainWindow(*files, std::move(devices));
        instance.isTracking = [root] {
            const vision::Module* seeing = shell::loadedVision();
            return root && seeing && seeing->tracking(*root);
        };
        // A run at start-up keeps the window hidden until it ends.
        vision::Module* seeing = files->settings.startup ? shell::vision() : nullptr;
        const bool tracking = seeing && seeing->startTracking(*root);
        loop = root && !shell::quitRequested(root);
        // The window comes up under no box: those of the start come first.
        if (loop && !tracking)
            shell::afterBoxes([root] {
                if (root) root->show();
            });
    }
    const int status = loop ? QApplication::exec() : 0;
    platform::releaseLeftButtonIfHeld();
    delete root.data();
    // A camera let go at the very end still gets to close its device.
    if (vision::Module* seeing = shell::loadedVision()) seeing->settleCameras();
    return status;
}

}  // namespace app
