// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

#include "store/repair.h"
#include "store/settings.h"

namespace store {

// corvana.conf, beside settings.txt: the choices settings.txt has no line for,
// in UTF-8 and in the INI format of QSettings.
std::string confPath();

// What makes a corvana.conf text unusable, in one line a user can act on:
// a line QSettings could not read ("line 2 is not UTF-8 text"), or a known
// key with a value its rule refuses. Keys this version does not know are
// left alone: a newer version may have written them.
std::optional<std::string> confProblem(const std::string& text);

// The corvana.conf values of `into` from the file; where the file or a key is
// missing, the default stays.
Settings readConf(Settings into = Settings());

// A corvana.conf that holds a problem gets its backup and keeps every value
// that passes its rule, and its other lines where it can be read at all.
// A missing file stays missing.
std::optional<Repair> repairConfIfInvalid(const std::optional<std::string>& text);

// What a save of these settings puts into corvana.conf, built on the file as
// it is now: the user's comments and unknown keys stay, a value at its
// default is left out, and no file is made while every value is at its
// default. Throws Failure naming the file when it cannot be read.
struct ConfUpdate {
    std::optional<std::string> text;     // none: no file is needed
    // Why the present text could not be built upon: the save then starts
    // afresh, and its old text must be set aside first.
    std::optional<std::string> problem;
};
ConfUpdate confUpdate(const Settings& settings);

// Replaces corvana.conf alone, for a choice made away from the settings page
// (the camera view's exposure); settings.txt is not touched. What it sets
// aside and throws are as for writeSettings.
std::optional<Repair> writeConf(const Settings& settings);

}  // namespace store
