#include "gui/calibration_launcher.h"

#include <QGridLayout>
#include <QLabel>
#include <QWidget>
#include <exception>

#include "calibrate/corner_picking.h"
#include "gui/grid.h"
#include "gui/input_block.h"
#include "gui/mainwin.h"
#include "sharedmodules/messagebox.h"
#include "store/profile.h"

namespace gui {
namespace {

QLabel* showNotice(QWidget* main, const Palette& color) {
    auto* calibrateLbl = new QLabel("Calibration in progress...", main);
    calibrateLbl->setFont(uiFont(22, true));
    calibrateLbl->setStyleSheet(QString("QLabel { background: %1; color: %2; %3 }")
                                    .arg(color.s, color.t, boxStyle({200, 0, 0, 0})));
    place(static_cast<QGridLayout*>(main->layout()), calibrateLbl, 0, 0, centred);
    return calibrateLbl;
}

// The main window stays in view but takes no input meanwhile: HighGUI's key
// wait runs every Qt event, and a second click on ">> CALIBRATION" would
// otherwise start a calibration inside this one.
void runCalibration(QWidget* main) {
    const InputBlock block(main->window());
    try {
        const auto result = calibrate::selectPoints();
        if (!result || result->points.empty()) {
            sharedmodules::warning("Aborted", "Calibration Process Aborted");
            return;
        }
        store::writeProfile(result->points, result->maskparams);
    } catch (const std::exception& failure) {
        // An unwritable profile keeps the old one; the user learns why.
        sharedmodules::warning("Error", failure.what());
    }
}

}  // namespace

void startCalibration(QWidget* main, const Palette& color, QLabel* lbl) {
    lbl->hide();
    if (main->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size() > 1)
        clearMain(main);
    QLabel* calibrateLbl = showNotice(main, color);
    runCalibration(main);
    delete calibrateLbl;
    homepage(main, lbl);
}

}  // namespace gui
