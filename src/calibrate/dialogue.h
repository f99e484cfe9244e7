// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>

#include "calibrate/light_colour.h"
#include "calibrate/screen_finder.h"

namespace calibrate {

// What a calibration says to the user and asks of them, at the moments it
// reaches; whoever owns the windows says it. Each returns at once; the
// calibration goes on in `then`, once the user has answered, and takes no
// frame meanwhile.
class Dialogue {
public:
    using Then = std::function<void()>;
    using Answer = std::function<void(bool yes)>;

    virtual ~Dialogue() = default;
    // Before the first picture: which keys do what.
    virtual void explainPicking(Then then) = 0;
    // The screen search found no screen; the clicked corners stay.
    virtual void screenNotFound(ScreenProblem problem, Then then) = 0;
    // The four corners outline no screen; they are clicked again.
    virtual void cornersRefused(Then then) = 0;
    // True for the automatic bounds, false for the trackbars.
    virtual void chooseAutomatic(Answer then) = 0;
    // Once the trackbars stand at their start.
    virtual void explainTrackbars(Then then) = 0;
    // Learning the light's colour found no light, for this reason.
    virtual void noLightFound(NoLight why, Then then) = 0;
    // The learned bounds match this share of the picture, in percent.
    virtual void lightLearned(double percent, Then then) = 0;
    // Bounds that cannot work, and why; the mask is made again.
    virtual void boundsRefused(const std::string& problem, Then then) = 0;
    // Bounds matching this share of the picture, in percent, much more than
    // a light: true keeps them.
    virtual void keepWideBounds(long percent, Answer then) = 0;
    // True saves the profile.
    virtual void saveProfile(Answer then) = 0;
};

}  // namespace calibrate
