// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/calibration_boxes.h"

#include "sharedmodules/messagebox.h"

namespace gui {

using sharedmodules::BoxKind;

// Puts the news and questions of a calibration to the user as message boxes and keeps nothing
// between calls. Failures go through sharedmodules::warning, instructions and questions through
// popUp with a BoxKind. The question methods return popUp's answer unchanged, so acting on it is
// left to the caller. The keys named in the texts are plain words here: a change to how a key is
// handled has to be carried over by hand.
void CalibrationBoxes::explainPicking() {
    sharedmodules::popUp("Select points",
                         "To calibrate, please select the corners of your screen \n\nPress "
                         "'ENTER' to save config or 'R' to reset points\n\nPress 'A' to find the "
                         "screen automatically\n\nPress 'ESC' to give up the calibration",
                         BoxKind::information);
}

// The wording comes from calibrate::problemText, so the text for a new kind of problem belongs
// there.
void CalibrationBoxes::screenNotFound(calibrate::ScreenProblem problem) {
    sharedmodules::warning("Screen not found", calibrate::problemText(problem));
}

void CalibrationBoxes::cornersRefused() {
    sharedmodules::warning("Error",
                           "These corners do not outline a screen. Click the four corners of the display again.");
}

bool CalibrationBoxes::chooseAutomatic() {
    return sharedmodules::popUp(
        "Select a masking method",
        "Would you like to automatically generate a mask?\nPress 'No' to manually create a "
        "mask.\n\nIf unsure, automatic mask generation is recommended",
        BoxKind::question);
}

// 'Create Mask', 'Windows' and the H, S and V labels are quoted as literals; they help the user
// only while they match the titles on the screen.
void CalibrationBoxes::explainTrackbars() {
    sharedmodules::popUp("Info",
                         "Hold the light in front of the camera and move the trackbars in 'Create Mask' until "
                         "only the light stays in 'Windows':\n"
                         "- Lower H and Upper H: the range of the light's hue (its colour);\n"
                         "- Lower S and Upper S: the range of its saturation (how strong the colour is);\n"
                         "- Lower V and Upper V: the range of its value (how bright it is).\n\n"
                         "Press 'ENTER' to save the mask, 'ESC' to give up the calibration.\n\n"
                         "To learn the colour of your light, keep it off the screen and press 'L'.",
                         BoxKind::information);
}

void CalibrationBoxes::noLightFound() {
    sharedmodules::warning("No light found",
                           "No small, bright, coloured spot differs from the screen's own picture. Keep the "
                           "light off the screen, press 'L', then hold the light on the screen and press "
                           "'ENTER'.");
}

// `percent` is printed as it comes, so it has to be a whole percentage already: 3 reads "matches 3
// % of the camera picture".
void CalibrationBoxes::lightLearned(long percent) {
    sharedmodules::popUp("Light learned",
                         "The light's colour range matches " + std::to_string(percent) +
                             " % of the camera picture.\nPress 'ENTER' to save the mask, or 'L' to learn it again.",
                         BoxKind::information);
}

// `problem` is shown first, on its own line, so it should read as a complete sentence.
void CalibrationBoxes::boundsRefused(const std::string& problem) {
    sharedmodules::warning("Error", problem + "\nCreate the mask again.");
}

// Asks rather than refuses: a wide range, say 40 for 40 % of the picture, can still be saved if
// the user wants it.
bool CalibrationBoxes::keepWideBounds(long percent) {
    return sharedmodules::popUp("Check the colour range",
                                "The colour range matches " + std::to_string(percent) +
                                    " % of the camera picture, not just the light. Tracking would jump to "
                                    "those places. Save the profile anyway?",
                                BoxKind::question);
}

bool CalibrationBoxes::saveProfile() {
    return sharedmodules::popUp("Save Profile", "Do you want to save this profile?", BoxKind::question);
}

}  // namespace gui
