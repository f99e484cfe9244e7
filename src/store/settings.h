// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "store/repair.h"
#include "store/setting_table.h"

namespace store {

// Where the settings are kept, in the configuration folder.
std::string settingsPath();

// Key and value of one line: the key is the text before the first colon, the
// value the text between the first and any second colon, both trimmed.
struct KeyValue {
    std::string key;
    std::string value;
};
KeyValue lineKeyValue(const std::string& line);

bool settingsValid(const std::string& text);

// What makes a settings text invalid, in one line a user can act on ("line 6
// is empty", "the key 'wsize' is missing"); nothing for a valid text.
std::optional<std::string> settingsProblem(const std::string& text);

enum class Theme { dark, light };

// What a touch does that comes in from beyond one edge of the screen: what
// the mode does (none), or move the pointer only, or click once or twice at
// the entry point and then move it only.
enum class EdgeAction { none, hover, rightClick, middleClick, doubleClick };

struct EdgeActions {
    EdgeAction left = EdgeAction::none, right = EdgeAction::none, top = EdgeAction::none,
               bottom = EdgeAction::none;
    bool any() const {
        return left != EdgeAction::none || right != EdgeAction::none || top != EdgeAction::none ||
               bottom != EdgeAction::none;
    }
};

// The whole configuration, as store/setting_table describes each value. Width
// and height stay text, digits as the user typed them, so that a save writes
// them back exactly (leading zeros too). The values from `screen` on live in
// corvana.conf.
struct Settings {
    Theme theme = Theme::dark;
    std::string width;
    std::string height;
    bool startup = false;
    bool minimizeToTray = false;
    std::string screen;  // the monitor's name; empty: from the desktop's top-left corner
    std::string camera;  // the camera's device path; empty: device 0
    int steadiness = 0;  // pointer smoothing, 0 (off) to maxSteadiness
    EdgeActions edges;
    bool lightCore = true;  // the light's white core found, the screen's own colours left out
    int exposure = defaultExposure;  // the camera's, in 100 µs steps: minExposure to maxExposure
    // Equal when every entry of the setting table reads the same word from
    // both, so that a new setting is compared once it has its entry.
    bool operator==(const Settings& o) const;
};

// The five values of a settings text by the line syntax; where a key occurs
// twice the later line wins, and a word the rules do not know reads as the
// default (dark, false). Words are compared without regard to letter case.
// The corvana.conf values are left as they are in `into`.
Settings parseSettings(const std::string& text, Settings into = Settings());

// Five lines in the program's order: "dark"/"light", "True"/"False".
std::string settingsText(const Settings& settings);

Settings defaultSettings(int width, int height);
std::string defaultText(int width, int height);

// One or more of the digits 0 to 9 and nothing else.
bool isDigits(const std::string& s);

// A width or height: digits only, and a number that fits an int.
std::optional<int> toDimension(const std::string& s);

// Values compared without regard to letter case go through this. ASCII
// letters only, whatever the locale: under a Turkish one the C library lowers
// 'I' to a dotless i, and "LIGHT" would no longer be "light".
std::string lower(std::string s);

struct StartupFiles {
    Settings settings;  // as the files hold them after any repair
    Settings defaults;  // this start's default settings
    std::vector<Repair> repairs;  // files replaced although they held text, profile first
};

// The start-up pass over the data files, for a screen of the given size.
// Missing files are created (corvana.conf only once a choice is saved),
// invalid ones replaced after a backup of their text; throws Failure naming
// the file when a data file cannot be read or written.
StartupFiles validateFiles(int screenWidth, int screenHeight);

// Where tracking puts the working square in the desktop: from (left, top),
// width x height pixels.
struct Resolution {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

// Reads wsize and hsize afresh; throws Failure saying what is wrong when the
// file lacks them or a value is not a whole number that fits.
Resolution getRes();

// wsize and hsize of settings already in memory, with the same failures.
Resolution resolutionOf(const Settings& settings);

// Replaces the settings file, and corvana.conf where its values call for it,
// both or neither; throws Failure naming the file. A corvana.conf whose text
// could not be built upon is set aside first, and that is returned for the
// user to be told.
std::optional<Repair> writeSettings(const Settings& settings);

}  // namespace store
