#include <QApplication>
#include <iostream>
#include <optional>

#include "gui/command_line.h"
#include "gui/mainwin.h"
#include "gui/second_start.h"
#include "gui/single_instance.h"
#include "platform/display.h"
#include "platform/paths.h"
#include "sharedmodules/messagebox.h"
#include "store/failure.h"

namespace {

// Nothing is touched before these hold: the assets are all there, the user's
// folder can be written, and no other copy runs for this folder. Otherwise the
// exit status: 1 after an error box, 0 when the running copy took over.
std::optional<int> refusalToStart(gui::SingleInstance& instance) {
    try {
        const std::string missing = platform::missingAssetFolder(platform::assetDir());
        if (!missing.empty()) {
            sharedmodules::warning("Error", "Corvana's pictures, font and sounds are missing: the folder " + missing +
                                                " is not there.\nInstall Corvana again.");
            return 1;
        }
        platform::prepareConfigDir();
        if (!instance.acquire()) return 0;
    } catch (const store::Failure& failure) {
        sharedmodules::warning("Error", failure.what());
        return 1;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    platform::setApplicationIdentity();
    const gui::CommandLine line = gui::parseCommandLine(argc, argv, std::cout, std::cerr);
    if (line.exitStatus) return *line.exitStatus;
    gui::applyCommandLine(line);
    if (!platform::displayOpens(std::cerr)) return 1;

    QApplication app(argc, argv);
    gui::SingleInstance instance(QString::fromStdString(platform::configDir()));
    if (const std::optional<int> status = refusalToStart(instance)) return *status;
    QObject::connect(&instance, &gui::SingleInstance::showRequested, gui::answerSecondStart);
    return gui::mainWin();
}
