// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "calibrate/dialogue.h"

namespace gui {

// A share of the picture in percent with as many places as it needs: a
// light's few pixels are "0.02", not "0".
std::string percentText(double percent);

// A calibration's words to the user as the program's message boxes.
class CalibrationBoxes : public calibrate::Dialogue {
public:
    void explainPicking() override;
    void screenNotFound(calibrate::ScreenProblem problem) override;
    void cornersRefused() override;
    bool chooseAutomatic() override;
    void explainTrackbars() override;
    void noLightFound(calibrate::NoLight why) override;
    void lightLearned(double percent) override;
    void boundsRefused(const std::string& problem) override;
    bool keepWideBounds(long percent) override;
    bool saveProfile() override;
};

}  // namespace gui
