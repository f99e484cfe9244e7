// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/setting_table.h"

#include <QCoreApplication>

#include "store/list_parser.h"
#include "store/settings.h"

namespace store {
namespace {

bool oneOf(const std::vector<std::string>& words, const std::string& word) {
    for (const std::string& w : words)
        if (lower(w) == lower(word)) return true;
    return false;
}

bool anyText(const std::string&) { return true; }

bool steadinessValid(const std::string& word) {
    const std::optional<int> number = toDimension(word);
    return number && *number <= maxSteadiness;
}

const std::vector<std::string> themeWords = {"dark", "light"};
const std::vector<std::string> flagWords = {"True", "False"};

std::string flagWord(bool on) { return on ? "True" : "False"; }

}  // namespace

// The check box words are what settings.txt has always held, ticked first:
// "Enables dark mode" is ticked for dark.
const std::vector<SettingEntry>& settingEntries() {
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
    };
    return entries;
}

std::vector<const SettingEntry*> entriesOf(SettingFile file) {
    std::vector<const SettingEntry*> found;
    for (const SettingEntry& entry : settingEntries())
        if (entry.file == file) found.push_back(&entry);
    return found;
}

std::string spelled(const SettingEntry& entry, const std::string& word) {
    for (const std::string& w : entry.words)
        if (lower(w) == lower(word)) return w;
    return entry.defaultWord;
}

std::string valueProblem(const std::string& value, const SettingEntry& entry) {
    return QCoreApplication::translate("Store", "the value %1 of '%2' is not %3")
        .arg(QString::fromStdString(quoted(value)), entry.key, QCoreApplication::translate("Store", entry.expected))
        .toStdString();
}

}  // namespace store
