#pragma once

namespace gui {

class MainWindow;

// One calibration, with the notice in the main panel meanwhile and the home
// picture after; the profile is written only after the user said yes.
void startCalibration(MainWindow& root);

}  // namespace gui
