// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/conf_file.h"

#include <QCoreApplication>

#include "store/folder.h"
#include "store/ini_text.h"
#include "store/list_parser.h"
#include "store/setting_table.h"
#include "store/textfile.h"

namespace store {
namespace {

// What keeps a text from being built upon at all, as opposed to a value
// that a save or a repair simply replaces.
std::optional<std::string> unreadable(const std::string& text, const IniText& ini) {
    if (text.size() > maxDataFileSize) return QCoreApplication::translate("Store", "the file is larger than 64 KB").toStdString();
    return ini.problem;
}

IniText parsedUnlessTooLarge(const std::string& text) {
    return text.size() > maxDataFileSize ? IniText{} : parseIni(text);
}

Settings valuesIn(const IniText& ini, Settings into) {
    for (const SettingEntry* entry : entriesOf(SettingFile::conf)) {
        const std::optional<std::string> value = iniValue(ini, entry->key);
        if (value && entry->valid(*value)) entry->set(into, *value);
    }
    return into;
}

// Default values are taken out rather than written, so that a file holds
// only what the user chose.
std::vector<IniChange> changesFor(const Settings& settings) {
    const Settings defaults = defaultSettings(0, 0);
    std::vector<IniChange> changes;
    for (const SettingEntry* entry : entriesOf(SettingFile::conf)) {
        const std::string value = entry->get(settings);
        changes.emplace_back(entry->key, value == entry->get(defaults) ? std::nullopt : std::optional(value));
    }
    return changes;
}

bool allDefault(const Settings& settings) {
    for (const IniChange& change : changesFor(settings))
        if (change.second) return false;
    return true;
}

}  // namespace

std::string confPath() { return configPath("corvana.conf"); }

std::optional<std::string> confProblem(const std::string& text) {
    const IniText ini = parsedUnlessTooLarge(text);
    if (auto problem = unreadable(text, ini)) return problem;
    for (const SettingEntry* entry : entriesOf(SettingFile::conf)) {
        const std::optional<std::string> value = iniValue(ini, entry->key);
        if (value && !entry->valid(*value))
            return valueProblem(*value, *entry);
    }
    return std::nullopt;
}

Settings readConf(Settings into) {
    const std::optional<std::string> text = readForCheck(confPath());
    if (!text) return into;
    return valuesIn(parsedUnlessTooLarge(*text), into);
}

std::optional<Repair> repairConfIfInvalid(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    // A text that reads keeps every line but the refused values; one that
    // does not is started afresh with the values read before its problem.
    const IniText ini = parsedUnlessTooLarge(*text);
    const IniText base = unreadable(*text, ini) ? IniText{} : ini;
    const std::string repaired = withChanges(base, changesFor(valuesIn(ini, defaultSettings(0, 0))));
    return repairIfInvalid(confPath(), text, confProblem, repaired);
}

ConfUpdate confUpdate(const Settings& settings) {
    const std::optional<std::string> text = readForCheck(confPath());
    if (!text && allDefault(settings)) return {};
    const IniText ini = text ? parsedUnlessTooLarge(*text) : IniText{};
    const std::optional<std::string> problem = text ? unreadable(*text, ini) : std::nullopt;
    return {withChanges(problem ? IniText{} : ini, changesFor(settings)), problem};
}

std::optional<Repair> writeConf(const Settings& settings) {
    const ConfUpdate conf = confUpdate(settings);
    std::optional<Repair> setAsideConf;
    if (conf.problem) setAsideConf = setAside(confPath(), *conf.problem);
    if (conf.text) writeWholeFiles({{confPath(), *conf.text}});
    return setAsideConf;
}

}  // namespace store
