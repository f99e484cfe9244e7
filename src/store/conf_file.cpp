// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/conf_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>

#include "base/failure.h"
#include "store/folder.h"
#include "store/list_parser.h"
#include "store/setting_table.h"
#include "store/textfile.h"

namespace store {

using base::Failure;
namespace {

QString qt(const std::string& s) { return QString::fromStdString(s); }

// QSettings reads only files, so a text to be checked is read from a private
// copy of it.
template <class Result>
Result fromIniText(const std::string& text, const std::function<Result(QSettings&)>& use) {
    const QTemporaryDir folder;
    if (!folder.isValid()) throw Failure("Cannot make a temporary folder to check " + confPath() + ".");
    const std::string path = folder.filePath("check.conf").toStdString();
    writeWhole(path, text);
    QSettings ini(qt(path), QSettings::IniFormat);
    return use(ini);
}

std::optional<std::string> problemIn(QSettings& ini) {
    if (ini.status() != QSettings::NoError) return std::string("it cannot be read as an INI file");
    for (const SettingEntry* entry : entriesOf(SettingFile::conf)) {
        if (!ini.contains(entry->key)) continue;
        const std::string value = ini.value(entry->key).toString().toStdString();
        if (!entry->valid(value))
            return "the value " + quoted(value) + " of '" + entry->key + "' is not " + entry->expected;
    }
    return std::nullopt;
}

Settings valuesIn(QSettings& ini, Settings into) {
    for (const SettingEntry* entry : entriesOf(SettingFile::conf)) {
        if (!ini.contains(entry->key)) continue;
        const std::string value = ini.value(entry->key).toString().toStdString();
        if (entry->valid(value)) entry->set(into, value);
    }
    return into;
}

void throwIfFailed(const QSettings& ini) {
    if (ini.status() != QSettings::NoError) throw Failure("Cannot write the settings file " + confPath() + ".");
}

// Default values are removed rather than written, so that a file holds only
// what the user chose.
void putValues(QSettings& ini, const Settings& settings) {
    const Settings defaults = defaultSettings(0, 0);
    for (const SettingEntry* entry : entriesOf(SettingFile::conf)) {
        const std::string value = entry->get(settings);
        if (value == entry->get(defaults))
            ini.remove(entry->key);
        else
            ini.setValue(entry->key, qt(value));
    }
}

bool allDefault(const Settings& settings) {
    const Settings defaults = defaultSettings(0, 0);
    for (const SettingEntry* entry : entriesOf(SettingFile::conf))
        if (entry->get(settings) != entry->get(defaults)) return false;
    return true;
}

}  // namespace

std::string confPath() { return configPath("corvana.conf"); }

std::optional<std::string> confProblem(const std::string& text) {
    if (text.size() > maxDataFileSize) return "the file is larger than 64 KB";
    return fromIniText<std::optional<std::string>>(text, problemIn);
}

Settings readConf(Settings into) {
    if (!QFileInfo::exists(qt(confPath()))) return into;
    QSettings ini(qt(confPath()), QSettings::IniFormat);
    return valuesIn(ini, into);
}

std::optional<Repair> repairConfIfInvalid(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    // The values that pass their rules are written again by QSettings into a
    // copy, and that copy's text replaces the file after its backup.
    const std::string repaired = fromIniText<std::string>(
        text->size() > maxDataFileSize ? std::string() : *text, [](QSettings& broken) {
            const Settings kept = valuesIn(broken, defaultSettings(0, 0));
            const QString cleanPath = QFileInfo(broken.fileName()).dir().filePath("clean.conf");
            {
                QSettings clean(cleanPath, QSettings::IniFormat);
                putValues(clean, kept);
                clean.sync();
            }
            return QFileInfo::exists(cleanPath) ? readWhole(cleanPath.toStdString()) : std::string();
        });
    return repairIfInvalid(confPath(), text, confProblem, repaired);
}

void writeConf(const Settings& settings) {
    if (!QFileInfo::exists(qt(confPath())) && allDefault(settings)) return;
    QSettings ini(qt(confPath()), QSettings::IniFormat);
    putValues(ini, settings);
    ini.sync();
    throwIfFailed(ini);
}

}  // namespace store
