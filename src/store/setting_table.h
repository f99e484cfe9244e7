// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace store {

struct Settings;

// Where a setting lives: the five-line settings.txt, whose format stored
// files rely on, or corvana.conf for every choice added since.
enum class SettingFile { text, conf };

// How the settings page shows a setting, and where: check boxes first, then
// the number fields in the resolution row, then a row of its own for each of
// the rest but the edge lists, which share one row, two to a line, each
// group in the table's order. A cameraView setting is chosen in the camera
// view, not on the page.
enum class SettingWidget { checkBox, numberField, screenList, cameraList, slider, edgeList, cameraView };

// One setting, described once: reading, writing, checking, comparing and the
// settings page all go through this, so that a new setting is its field in
// Settings and its entry here.
struct SettingEntry {
    SettingFile file;
    const char* key;          // as the file spells it
    SettingWidget widget;
    const char* widgetName;   // the page's object name for it
    const char* label;        // the text the page shows with it
    // For a check box, the word of the ticked state, then of the unticked one;
    // for an edge list, its choices in the list's order.
    std::vector<std::string> words;
    // The word a fresh configuration holds; null where the screen decides
    // (the resolution).
    const char* defaultWord;
    const char* expected;     // what a valid value is, for the user
    bool (*valid)(const std::string& word);
    std::string (*get)(const Settings& settings);
    void (*set)(Settings& settings, const std::string& word);
    // What only some widgets need. A row of its own: its frame's name, the
    // label's being this with "Lbl" after it.
    const char* rowName = nullptr;
    const char* labelName = nullptr;       // a number field's label
    int maximum = 0;                       // a slider's highest value; its lowest is 0
    // What a screen reader calls a list or a slider: the label without its
    // colon, or more where the label alone is too short.
    const char* accessibleName = nullptr;
};

const std::vector<SettingEntry>& settingEntries();

// The entries of one file, in the table's order.
std::vector<const SettingEntry*> entriesOf(SettingFile file);

// A word of a check box or edge list entry as the program spells it; a word it does not
// know, in any letter case, reads as the default.
std::string spelled(const SettingEntry& entry, const std::string& word);

// What a wrong value in a file is told as, in the user's language: "the value
// "x" of 'theme' is not dark or light".
std::string valueProblem(const std::string& value, const SettingEntry& entry);

// How the settings page names a word of an edge list: "right-click" is
// "Right click", in English; the page shows it translated.
std::string choiceText(const std::string& word);

// The strength of the pointer smoothing, 0 (off) to this.
constexpr int maxSteadiness = 100;

// The camera's exposure, in 100 µs steps: from the shortest to one whole
// frame at 30 frames a second, as longer ones would slow the camera down.
// By default 10 ms.
constexpr int minExposure = 1;
constexpr int maxExposure = 333;
constexpr int defaultExposure = 100;

}  // namespace store
