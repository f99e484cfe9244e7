// PLACEHOLDER: replaced by the calibration work.
#include "gui/calibration_launcher.h"
namespace gui {
void startCalibration(QWidget*, const Palette&, QLabel*) {}
}  // namespace gui
