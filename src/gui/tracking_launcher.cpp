#include "gui/tracking_launcher.h"

#include <QWidget>
#include <exception>

#include "gui/input_block.h"
#include "platform/camera.h"
#include "platform/highgui.h"
#include "platform/mouse.h"
#include "sharedmodules/messagebox.h"
#include "store/failure.h"
#include "store/profile.h"
#include "store/settings.h"
#include "store/textfile.h"
#include "track/loop.h"

namespace gui {
namespace {

const char* const noProfileText = "No Profile Detected.\nClick CALIBRATION to create a profile";
const char* const failureText = "Unexpected Error.\nClick CALIBRATION to create a profile\n\n";

// A failed run has let go of the button and the camera itself; the rest of
// its end comes after the box, so the user reads it before anything moves.
void endFailedRun(QWidget* root) {
    platform::closeAllWindows();
    platform::releaseLeftButtonIfHeld();
    root->show();
}

void reportFailure(QWidget* root, const std::string& description) {
    sharedmodules::warning("Error", failureText + description);
    endFailedRun(root);
}

// A run whose camera shows nothing would otherwise look like a window that
// blinks and nothing else.
void reportNoPicture() {
    sharedmodules::warning("Error", "The " + platform::cameraName() +
                                        " gave no picture.\nCheck that it is connected and not "
                                        "in use by another program, then click START again.");
}

void run(QWidget* root, const std::string& text, const store::Resolution& res) {
    const store::ProfileValues values = store::splitProfile(store::splitLines(text));
    // HighGUI's key wait runs every pending Qt event, clicks on root included.
    const InputBlock block(root);
    if (track::start(root, values.points, values.maskparams, res.width, res.height) ==
        track::RunEnd::noPicture) {
        reportNoPicture();
        root->show();
    }
}

}  // namespace

void startTracking(QWidget* root) {
    store::Resolution res;
    std::string text;
    try {
        res = store::getRes();
        text = store::readWhole(store::profilePath);
    } catch (const store::Failure& failure) {
        sharedmodules::warning("Error", std::string(failure.what()) + "\nTracking was not started.");
        return;
    }
    if (store::isEmptyProfile(text)) {
        sharedmodules::warning("Error", noProfileText);
        return;
    }
    try {
        run(root, text, res);
    } catch (const std::exception& failure) {  // cv::Exception is one too
        reportFailure(root, failure.what());
    }
}

}  // namespace gui
