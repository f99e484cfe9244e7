// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vision/calibration_boxes.h"

#include <QCoreApplication>
#include <cstdio>

#include "shell/messagebox.h"

namespace vision {

using shell::BoxKind;

namespace {

// The boxes' words in the user's language.
std::string said(const char* text) { return QCoreApplication::translate("CalibrationBoxes", text).toStdString(); }

}  // namespace

std::string percentText(double percent) {
    if (percent <= 0) return "0";
    // Two decimals would show 0.004 as "0.00", as if nothing matched. This test has to follow the
    // one for zero, which would pass it too.
    if (percent < 0.01) return QCoreApplication::translate("CalibrationBoxes", "less than 0.01").toStdString();
    char text[32];
    // The format is chosen before rounding, so 9.97 is printed with its one decimal as "10.0".
    std::snprintf(text, sizeof text, percent >= 10 ? "%.0f" : percent >= 1 ? "%.1f" : "%.2f", percent);
    return text;
}

// QT_TRANSLATE_NOOP only marks the literal for Qt's translation tools and said looks it up at run
// time, so both must name the same context. The literal is also the lookup key: after a change of
// wording the box shows the source text until the translations follow. The box reports a bool,
// which is dropped here because then takes no argument.
void CalibrationBoxes::explainPicking(Then then) {
    shell::popUp(said(QT_TRANSLATE_NOOP("CalibrationBoxes", "Select points")),
                 said(QT_TRANSLATE_NOOP("CalibrationBoxes",
                                      "To calibrate, please select the corners of your screen \n\nPress "
                                      "'ENTER' to save config or 'R' to reset points\n\nPress 'A' to find the "
                                      "screen automatically\n\nPress 'ESC' to give up the calibration")),
                 BoxKind::information, [then](bool) { then(); });
}

// Only the title is looked up here; the body is passed on just as calibrate::problemText words it
// for the given problem.
void CalibrationBoxes::screenNotFound(calibrate::ScreenProblem problem, Then then) {
    shell::warning(said(QT_TRANSLATE_NOOP("CalibrationBoxes", "Screen not found")), calibrate::problemText(problem),
                   std::move(then));
}

// Unlike popUp's callback, the one given to warning takes no bool, so then is handed over without
// a wrapper.
void CalibrationBoxes::cornersRefused(Then then) {
    shell::warning(shell::errorTitle(),
                   said(QT_TRANSLATE_NOOP("CalibrationBoxes", "These corners do not outline a screen. Click the "
                                                            "four corners of the display again.")),
                   std::move(then));
}

// A question box whose answer matters: then receives the bool itself. Nothing is decided here, so
// the meaning the text gives to 'No' has to be carried out by the caller.
void CalibrationBoxes::chooseAutomatic(Answer then) {
    shell::popUp(
        said(QT_TRANSLATE_NOOP("CalibrationBoxes", "Select a masking method")),
        said(QT_TRANSLATE_NOOP("CalibrationBoxes",
                             "Would you like to automatically generate a mask?\nThe automatic mask is made for a blue "
                             "light.\n\nPress 'No' to manually create a mask, or to learn the colour of a light of any "
                             "other colour there with 'L'.\n\nIf unsure with a blue light, automatic mask generation is "
                             "recommended")),
        BoxKind::question, std::move(then));
}

// The keys and window names in the text are plain words, not tied to the code that handles them.
// Renaming a window or moving a key means changing this literal and its translations as well.
void CalibrationBoxes::explainTrackbars(Then then) {
    shell::popUp(
        said(QT_TRANSLATE_NOOP("CalibrationBoxes", "Info")),
        said(QT_TRANSLATE_NOOP("CalibrationBoxes",
                             "Hold the light in front of the camera and move the trackbars in 'Create Mask' until "
                             "only the light stays in 'Windows':\n"
                             "- Lower H and Upper H: the range of the light's hue (its colour);\n"
                             "- Lower S and Upper S: the range of its saturation (how strong the colour is);\n"
                             "- Lower V and Upper V: the range of its value (how bright it is).\n\n"
                             "Press 'ENTER' to save the mask, 'ESC' to give up the calibration.\n\n"
                             "To learn the colour of your light, keep it off the screen and press 'L', then hold "
                             "it still on the screen while 'Create Mask' counts down.")),
        BoxKind::information, [then](bool) { then(); });
}

// The reason selects only the body; title and kind of box are the same for all three. The literals
// are marked in their branches but stay untranslated until the common call at the end.
void CalibrationBoxes::noLightFound(calibrate::NoLight why, Then then) {
    const char* text = "";
    // There is no default branch, so a compiler that warns about unhandled enumerators points here
    // when a reason is added to NoLight.
    switch (why) {
    case calibrate::NoLight::nothingChanged:
        text = QT_TRANSLATE_NOOP("CalibrationBoxes",
                                 "Nothing in the camera picture changed when the count ended: the light was not on "
                                 "the screen, or the camera does not see that part of it.\n\nPress 'L' with the light "
                                 "off the screen, then hold it on the screen, in the camera's view, until the count "
                                 "in 'Create Mask' ends.");
        break;
    case calibrate::NoLight::tooLarge:
        text = QT_TRANSLATE_NOOP("CalibrationBoxes",
                                 "Much more than a small spot changed in the camera picture: the camera, the screen's "
                                 "picture or a hand moved while the colour was learned.\n\nKeep the camera and the "
                                 "screen still, let only the light come in, and press 'L' again.");
        break;
    case calibrate::NoLight::colourless:
        text = QT_TRANSLATE_NOOP("CalibrationBoxes",
                                 "The spot that changed is white or dark, with too little colour: the camera sees the "
                                 "light too bright or too faint.\n\nHold the light a little farther from the screen "
                                 "or nearer to it, and press 'L' again.");
        break;
    }
    // The tools cannot see a literal behind the variable text, so this lookup finds a translation
    // only because each branch marked its own.
    shell::warning(said(QT_TRANSLATE_NOOP("CalibrationBoxes", "No light found")), said(text), std::move(then));
}

// The share goes through percentText, so a small light is not reported as 0: 0.023 reads "matches
// 0.02 % of the camera picture". The number is put in after the lookup, because the key must still
// contain %1. That is also why translate is called directly: arg needs the QString, while said
// returns a std::string.
void CalibrationBoxes::lightLearned(double percent, Then then) {
    shell::popUp(said(QT_TRANSLATE_NOOP("CalibrationBoxes", "Light learned")),
                 QCoreApplication::translate("CalibrationBoxes",
                                             "The light's colour range matches %1 % of the camera picture.\n"
                                             "Press 'ENTER' to save the mask, or 'L' to learn it again.")
                     .arg(QString::fromStdString(percentText(percent)))
                     .toStdString(),
                 BoxKind::information, [then](bool) { then(); });
}

// The problem is inserted as it comes, read as UTF-8, and only the sentence around it is
// translated. With a single arg call, a percent sign inside the problem is not taken for a
// placeholder.
void CalibrationBoxes::boundsRefused(const std::string& problem, Then then) {
    shell::warning(shell::errorTitle(),
                   QCoreApplication::translate("CalibrationBoxes", "%1\nCreate the mask again.")
                       .arg(QString::fromStdString(problem))
                       .toStdString(),
                   std::move(then));
}

// The share is a whole number here, so it goes straight into arg without percentText: 12 reads
// "matches 12 %". The bool goes to then unchanged, and yes means keeping the range despite the
// warning.
void CalibrationBoxes::keepWideBounds(long percent, Answer then) {
    shell::popUp(said(QT_TRANSLATE_NOOP("CalibrationBoxes", "Check the colour range")),
                 QCoreApplication::translate("CalibrationBoxes",
                                             "The colour range matches %1 % of the camera picture, not just "
                                             "the light. Tracking would jump to those places. Save the "
                                             "profile anyway?")
                     .arg(percent)
                     .toStdString(),
                 BoxKind::question, std::move(then));
}

// Only asks; nothing is written here. The answer goes to then, and the profile reaches the disk
// later, when the launcher's report gets an outcome that holds a calibration with points.
void CalibrationBoxes::saveProfile(Answer then) {
    shell::popUp(said(QT_TRANSLATE_NOOP("CalibrationBoxes", "Save Profile")),
                 said(QT_TRANSLATE_NOOP("CalibrationBoxes", "Do you want to save this profile?")),
                 BoxKind::question, std::move(then));
}

}  // namespace vision
