#pragma once
#include "gui/palette.h"

class QLabel;
class QWidget;

namespace gui {

// One calibration; the profile is written only after the user said yes.
void startCalibration(QWidget* main, const Palette& color, QLabel* lbl);

}  // namespace gui
