// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "calibrate/dialogue.h"

namespace vision {

// A share of the picture in percent with as many places as it needs: a
// light's few pixels are "0.02", not "0".
std::string percentText(double percent);

// A calibration's words to the user as the program's message boxes.
class CalibrationBoxes : public calibrate::Dialogue {
public:
    void explainPicking(Then then) override;
    void screenNotFound(calibrate::ScreenProblem problem, Then then) override;
    void cornersRefused(Then then) override;
    void chooseAutomatic(Answer then) override;
    void explainTrackbars(Then then) override;
    void noLightFound(calibrate::NoLight why, Then then) override;
    void lightLearned(double percent, Then then) override;
    void boundsRefused(const std::string& problem, Then then) override;
    void keepWideBounds(long percent, Answer then) override;
    void saveProfile(Answer then) override;
};

}  // namespace vision
