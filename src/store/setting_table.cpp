// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/setting_table.h"

#include <QCoreApplication>

#include "store/list_parser.h"
#include "store/settings.h"

namespace store {
namespace {

// Both sides are lowercased before comparing, so a word matches in any ASCII letter case: "LIGHT"
// and "Light" both match "light". The word is otherwise taken whole, so surrounding blanks must
// already be gone.
bool oneOf(const std::vector<std::string>& words, const std::string& word) {
    for (const std::string& w : words)
        if (lower(w) == lower(word)) return true;
    return false;
}

// Accepts every word, an empty one too, because the names of monitors and cameras cannot be listed
// in advance. The unnamed parameter keeps the signature that the table's valid pointer needs.
bool anyText(const std::string&) { return true; }

// No lower bound is tested because toDimension takes digits only, so "-1" and "" give no number
// and fail here. "100" passes and "101" does not.
bool steadinessValid(const std::string& word) {
    const std::optional<int> number = toDimension(word);
    return number && *number <= maxSteadiness;
}

// Unlike the steadiness, zero has to be ruled out here, since toDimension accepts "0". With the
// bounds 1 and 333, "1" and "333" pass while "0" and "334" fail.
bool exposureValid(const std::string& word) {
    const std::optional<int> number = toDimension(word);
    return number && *number >= minExposure && *number <= maxExposure;
}

// The order in this and the next two lists carries meaning: the ticked word comes first, so
// swapping two words would turn the check box round.
const std::vector<std::string> themeWords = {"dark", "light"};
const std::vector<std::string> flagWords = {"True", "False"};
const std::vector<std::string> onOffWords = {"on", "off"};

// Must give exactly the spellings in flagWords. Settings are compared through the words their get
// functions return and those words are written to the file, so another letter case here would
// change stored files.
std::string flagWord(bool on) { return on ? "True" : "False"; }

// In the order of EdgeAction.
const std::vector<std::string> edgeWords = {"none", "hover", "right-click", "middle-click", "double-click"};

// A plain function rather than a lambda, so that the four edge entries can share it as their valid
// pointer.
bool edgeValid(const std::string& word) { return oneOf(edgeWords, word); }

// The enum value is used directly as the index, with no range check. A new EdgeAction therefore
// needs its word in edgeWords at the same position, and its shown text at that position in
// edgeChoiceTexts.
std::string edgeWord(EdgeAction action) { return edgeWords[static_cast<size_t>(action)]; }

// The reverse of edgeWord: the position of the word becomes the enum value, so "Right-Click" is
// found at index 2 and gives the third action. Only the given word is lowercased, hence the words
// in edgeWords must stay in lower case to be found.
EdgeAction edgeAction(const std::string& word) {
    for (size_t i = 0; i < edgeWords.size(); ++i)
        if (lower(word) == edgeWords[i]) return static_cast<EdgeAction>(i);
    // An unknown word switches the edge off instead of failing, which agrees with the "none"
    // default of the edge entries.
    return EdgeAction::none;
}

// The edge lists' words as the settings page shows them, in the same order;
// named here so that the translations find them.
const std::vector<const char*> edgeChoiceTexts = {
    QT_TRANSLATE_NOOP("Settings", "None"), QT_TRANSLATE_NOOP("Settings", "Hover"),
    QT_TRANSLATE_NOOP("Settings", "Right click"), QT_TRANSLATE_NOOP("Settings", "Middle click"),
    QT_TRANSLATE_NOOP("Settings", "Double click")};

// Shared by the four edge entries. It is only marked for translation here; valueProblem translates
// it when a message is built.
const char* const edgeExpected = QT_TRANSLATE_NOOP("Store", "none, hover, right-click, middle-click or double-click");

}  // namespace

// The check box words are what settings.txt has always held, ticked first:
// "Enables dark mode" is ticked for dark.
const std::vector<SettingEntry>& settingEntries() {
    // Built on the first call and kept until the program ends, so pointers to entries stay valid.
    // The word lists above are copied in at that moment, so a first call must not come before they
    // are initialised. Fields are filled by position, which is why unused ones before a needed one
    // are spelled out as nullptr or 0. The order of entries is also the order of lines in
    // settings.txt. The set functions accept bad words: steadiness falls back to 0, exposure to
    // its default, and the white core stays on for anything but "off".
    static const std::vector<SettingEntry> entries = {
        {SettingFile::text, "theme", SettingWidget::checkBox, "themeChk", QT_TRANSLATE_NOOP("Settings", "Enables dark mode - requires restart"),
         themeWords, "dark", QT_TRANSLATE_NOOP("Store", "dark or light"), [](const std::string& w) { return oneOf(themeWords, w); },
         [](const Settings& s) { return std::string(s.theme == Theme::light ? "light" : "dark"); },
         [](Settings& s, const std::string& w) { s.theme = lower(w) == "light" ? Theme::light : Theme::dark; }},
        {SettingFile::text, "wsize", SettingWidget::numberField, "wtxt", QT_TRANSLATE_NOOP("Settings", "Width:"), {}, nullptr,
         QT_TRANSLATE_NOOP("Store", "a whole number of pixels"), isDigits, [](const Settings& s) { return s.width; },
         [](Settings& s, const std::string& w) { s.width = w; }, nullptr, "wlbl"},
        {SettingFile::text, "hsize", SettingWidget::numberField, "htxt", QT_TRANSLATE_NOOP("Settings", "Height:"), {}, nullptr,
         QT_TRANSLATE_NOOP("Store", "a whole number of pixels"), isDigits, [](const Settings& s) { return s.height; },
         [](Settings& s, const std::string& w) { s.height = w; }, nullptr, "hlbl"},
        {SettingFile::text, "startup", SettingWidget::checkBox, "startupChk",
         QT_TRANSLATE_NOOP("Settings", "Run on startup using saved profile - requires restart"), flagWords, "False", QT_TRANSLATE_NOOP("Store", "true or false"),
         [](const std::string& w) { return oneOf(flagWords, w); },
         [](const Settings& s) { return flagWord(s.startup); },
         [](Settings& s, const std::string& w) { s.startup = lower(w) == "true"; }},
        {SettingFile::text, "minimizeToTray", SettingWidget::checkBox, "minTrayChk",
         QT_TRANSLATE_NOOP("Settings", "Minimize to system tray when closed - requires restart"), flagWords, "False", QT_TRANSLATE_NOOP("Store", "true or false"),
         [](const std::string& w) { return oneOf(flagWords, w); },
         [](const Settings& s) { return flagWord(s.minimizeToTray); },
         [](Settings& s, const std::string& w) { s.minimizeToTray = lower(w) == "true"; }},
        {SettingFile::conf, "screen/name", SettingWidget::screenList, "screenList", QT_TRANSLATE_NOOP("Settings", "Monitor:"), {}, "",
         QT_TRANSLATE_NOOP("Store", "a monitor's name"), anyText, [](const Settings& s) { return s.screen; },
         [](Settings& s, const std::string& w) { s.screen = w; }, "screenFrm", nullptr, 0, QT_TRANSLATE_NOOP("Settings", "Monitor")},
        {SettingFile::conf, "camera/path", SettingWidget::cameraList, "cameraList", QT_TRANSLATE_NOOP("Settings", "Camera:"), {}, "",
         QT_TRANSLATE_NOOP("Store", "a camera's device path"), anyText, [](const Settings& s) { return s.camera; },
         [](Settings& s, const std::string& w) { s.camera = w; }, "cameraFrm", nullptr, 0, QT_TRANSLATE_NOOP("Settings", "Camera")},
        {SettingFile::conf, "pointer/steadiness", SettingWidget::slider, "steadiness", QT_TRANSLATE_NOOP("Settings", "Steadiness:"), {}, "0",
         QT_TRANSLATE_NOOP("Store", "a whole number from 0 to 100"), steadinessValid,
         [](const Settings& s) { return std::to_string(s.steadiness); },
         [](Settings& s, const std::string& w) { s.steadiness = steadinessValid(w) ? *toDimension(w) : 0; },
         "steadyFrm", nullptr, maxSteadiness, QT_TRANSLATE_NOOP("Settings", "Pointer steadiness")},
        {SettingFile::conf, "light/core", SettingWidget::checkBox, "coreChk",
         QT_TRANSLATE_NOOP("Settings", "Find the light by its white core"), onOffWords,
         "on", QT_TRANSLATE_NOOP("Store", "on or off"), [](const std::string& w) { return oneOf(onOffWords, w); },
         [](const Settings& s) { return std::string(s.lightCore ? "on" : "off"); },
         [](Settings& s, const std::string& w) { s.lightCore = lower(w) != "off"; }},
        {SettingFile::conf, "edges/left", SettingWidget::edgeList, "edgeLeft", QT_TRANSLATE_NOOP("Settings", "Left:"), edgeWords, "none",
         edgeExpected, edgeValid, [](const Settings& s) { return edgeWord(s.edges.left); },
         [](Settings& s, const std::string& w) { s.edges.left = edgeAction(w); }, nullptr, "edgeLeftLbl", 0,
         QT_TRANSLATE_NOOP("Settings", "What a touch from beyond the left edge does")},
        {SettingFile::conf, "edges/right", SettingWidget::edgeList, "edgeRight", QT_TRANSLATE_NOOP("Settings", "Right:"), edgeWords, "none",
         edgeExpected, edgeValid, [](const Settings& s) { return edgeWord(s.edges.right); },
         [](Settings& s, const std::string& w) { s.edges.right = edgeAction(w); }, nullptr, "edgeRightLbl", 0,
         QT_TRANSLATE_NOOP("Settings", "What a touch from beyond the right edge does")},
        {SettingFile::conf, "edges/top", SettingWidget::edgeList, "edgeTop", QT_TRANSLATE_NOOP("Settings", "Top:"), edgeWords, "none",
         edgeExpected, edgeValid, [](const Settings& s) { return edgeWord(s.edges.top); },
         [](Settings& s, const std::string& w) { s.edges.top = edgeAction(w); }, nullptr, "edgeTopLbl", 0,
         QT_TRANSLATE_NOOP("Settings", "What a touch from beyond the top edge does")},
        {SettingFile::conf, "edges/bottom", SettingWidget::edgeList, "edgeBottom", QT_TRANSLATE_NOOP("Settings", "Bottom:"), edgeWords, "none",
         edgeExpected, edgeValid, [](const Settings& s) { return edgeWord(s.edges.bottom); },
         [](Settings& s, const std::string& w) { s.edges.bottom = edgeAction(w); }, nullptr, "edgeBottomLbl", 0,
         QT_TRANSLATE_NOOP("Settings", "What a touch from beyond the bottom edge does")},
        // The label is the camera view's slider name, which stays English as
        // HighGUI's names do.
        {SettingFile::conf, "camera/exposure", SettingWidget::cameraView, "exposure", "Exposure (0.1 ms)", {},
         "100", QT_TRANSLATE_NOOP("Store", "a whole number from 1 to 333"), exposureValid,
         [](const Settings& s) { return std::to_string(s.exposure); },
         [](Settings& s, const std::string& w) { s.exposure = exposureValid(w) ? *toDimension(w) : defaultExposure; },
         nullptr, nullptr, maxExposure, QT_TRANSLATE_NOOP("Settings", "Camera exposure")},
    };
    return entries;
}

// Returns pointers into the static table, not copies, so callers may keep them but must not delete
// them. Asking for SettingFile::text gives the five settings.txt entries, from theme to
// minimizeToTray.
std::vector<const SettingEntry*> entriesOf(SettingFile file) {
    std::vector<const SettingEntry*> found;
    for (const SettingEntry& entry : settingEntries())
        if (entry.file == file) found.push_back(&entry);
    return found;
}

// Turns "TRUE" into "True", and "blue" for the theme into "dark". Call it only for entries that
// have words: the width and height have a null defaultWord, from which no std::string can be made.
std::string spelled(const SettingEntry& entry, const std::string& word) {
    for (const std::string& w : entry.words)
        if (lower(w) == lower(word)) return w;
    return entry.defaultWord;
}

// All three parts go into one arg call, which fills the places in a single pass. With chained
// calls, a value from the file that itself contains "%2" would be taken for a place to fill. The
// expected text is looked up under "Store", the context it was marked with in the table.
std::string valueProblem(const std::string& value, const SettingEntry& entry) {
    return QCoreApplication::translate("Store", "the value %1 of '%2' is not %3")
        .arg(QString::fromStdString(quoted(value)), entry.key, QCoreApplication::translate("Store", entry.expected))
        .toStdString();
}

// Finds the word's position in edgeWords and takes the text at the same position, so "hover" gives
// "Hover". The result is the untranslated source text, which the caller can use as the key for its
// translation. A word outside the list comes back unchanged.
std::string choiceText(const std::string& word) {
    for (size_t i = 0; i < edgeWords.size(); ++i)
        if (lower(word) == edgeWords[i]) return edgeChoiceTexts[i];
    return word;
}

}  // namespace store
