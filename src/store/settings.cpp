// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/settings.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <map>
#include <optional>

#include "base/failure.h"
#include "store/folder.h"
#include "store/list_parser.h"
#include "store/profile.h"
#include "store/repair.h"
#include "store/setting_table.h"
#include "store/conf_file.h"
#include "store/textfile.h"

namespace store {

using base::Failure;

std::string settingsPath() { return configPath("settings.txt"); }

namespace {

// The key must match exactly, letter case included: "Theme" finds nothing, although the values are
// read in any case. Returns null for an unknown key, which settingsProblem relies on to reject a
// line.
const SettingEntry* textEntry(const std::string& key) {
    for (const SettingEntry* entry : entriesOf(SettingFile::text))
        if (entry->key == key) return entry;
    return nullptr;
}

// The loop does not stop at the first match, so the last of several lines with the same key wins.
// A missing key gives an empty value, the same as a key with nothing after its colon.
std::string valueOf(const std::vector<std::string>& lines, const std::string& key) {
    std::string value;
    for (const auto& line : lines) {
        const KeyValue kv = lineKeyValue(line);
        if (kv.key == key) value = kv.value;
    }
    return value;
}

// Turns a stored width or height into a number, with a separate message for each way it can fail.
// Zero is accepted.
int dimension(const std::string& key, const std::string& value) {
    const QString file = QString::fromStdString(settingsPath()), name = QString::fromStdString(key),
                  shown = QString::fromStdString(value);
    // Tested before isDigits, which also refuses an empty string; in the other order a missing
    // value would be reported as not being a whole number.
    if (value.empty())
        throw Failure(
            QCoreApplication::translate("Store", "The settings file %1 has no %2 value.").arg(file, name).toStdString());
    if (!isDigits(value))
        throw Failure(QCoreApplication::translate("Store", "The %1 value \"%2\" in %3 is not a whole number.")
                          .arg(name, shown, file)
                          .toStdString());
    // The digits are already checked, so having no number here can only mean that the value
    // exceeds INT_MAX.
    const std::optional<int> number = toDimension(value);
    if (!number)
        throw Failure(QCoreApplication::translate("Store", "The %1 value \"%2\" in %3 is too large.")
                          .arg(name, shown, file)
                          .toStdString());
    return *number;
}

}  // namespace

std::string lower(std::string s) {
    // ASCII rules, not the locale's: under a Turkish locale tolower('I') is
    // not 'i', and a valid "LIGHT" would read as damaged.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The value ends at a second colon, if there is one: "wsize: 1920: old" gives "1920". For "wsize:
// 1920" the first colon is at 5 and the end at 11, so five characters are taken and trimmed to
// "1920". A line without a colon becomes a key with an empty value.
KeyValue lineKeyValue(const std::string& line) {
    const size_t first = line.find(':');
    if (first == std::string::npos) return {trim(line), ""};
    const size_t second = line.find(':', first + 1);
    const size_t end = second == std::string::npos ? line.size() : second;
    return {trim(line.substr(0, first)), trim(line.substr(first + 1, end - first - 1))};
}

// Gives no number for an empty string, a sign, a blank or a value above INT_MAX. Leading zeros are
// allowed, so "007" is 7.
std::optional<int> toDimension(const std::string& s) {
    if (!isDigits(s)) return std::nullopt;
    long long number = 0;
    for (char c : s) {
        number = number * 10 + (c - '0');
        // Checked after every digit, so the wider type cannot overflow however long the string is.
        // With a 32-bit int, 2147483647 passes and 2147483648 is refused at its last digit.
        if (number > INT_MAX) return std::nullopt;
    }
    return static_cast<int>(number);
}

bool isDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool settingsValid(const std::string& text) { return !settingsProblem(text); }

// Reports the first problem found, going from the top of the file down. The lines may come in any
// order, but each of the five keys must be there exactly once.
std::optional<std::string> settingsProblem(const std::string& text) {
    // readForCheck reads one byte past the limit at most, and that extra byte is what makes an
    // oversized file fail here.
    if (text.size() > maxDataFileSize) return QCoreApplication::translate("Store", "the file is larger than 64 KB").toStdString();
    const std::vector<std::string> lines = splitLines(text);
    std::map<std::string, int> seen;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const QString where = QString::number(i + 1);
        if (line.empty()) return QCoreApplication::translate("Store", "line %1 is empty").arg(where).toStdString();
        if (trim(line).empty()) return QCoreApplication::translate("Store", "line %1 holds only blanks").arg(where).toStdString();
        const size_t colon = line.find(':');
        if (colon == std::string::npos) return QCoreApplication::translate("Store", "line %1 has no colon").arg(where).toStdString();
        // The key is deliberately left untrimmed: "theme : dark" is refused here, although
        // lineKeyValue would read it as theme.
        const std::string key = line.substr(0, colon);
        const SettingEntry* entry = textEntry(key);
        if (!entry)
            return QCoreApplication::translate("Store", "line %1 begins with %2, which is not one of the five keys").arg(where).arg(QString::fromStdString(quoted(key))).toStdString();
        if (++seen[key] > 1) return QCoreApplication::translate("Store", "the key '%1' appears more than once").arg(QString::fromStdString(key)).toStdString();
        const std::string value = lineKeyValue(line).value;
        if (!entry->valid(value)) return valueProblem(value, *entry);
    }
    // By now each line is known to hold a different valid key, so what remains is to name the
    // first key that had no line.
    for (const SettingEntry* entry : entriesOf(SettingFile::text))
        if (!seen.count(entry->key)) return QCoreApplication::translate("Store", "the key '%1' is missing").arg(entry->key).toStdString();
    return std::nullopt;
}

// Only the settings.txt entries are set; the rest of into passes through, which lets validateFiles
// lay this text over the values from readConf. Nothing is refused here: an unknown word becomes
// the default, and a bad width or height is kept as text until resolutionOf reads it.
Settings parseSettings(const std::string& text, Settings into) {
    const std::vector<std::string> lines = splitLines(text);
    for (const SettingEntry* entry : entriesOf(SettingFile::text)) {
        const std::string value = valueOf(lines, entry->key);
        // Entries without words, the width and height, must bypass spelled, as they have no
        // default word to fall back on.
        entry->set(into, entry->words.empty() ? value : spelled(*entry, value));
    }
    return into;
}

std::string settingsText(const Settings& settings) {
    std::vector<std::string> lines;
    for (const SettingEntry* entry : entriesOf(SettingFile::text))
        lines.push_back(std::string(entry->key) + ": " + entry->get(settings));
    return joinLines(lines);
}

// Compares the words that would be stored, so a setting counts as soon as it has a table entry.
// Widths are compared as text: "0800" and "800" differ.
bool Settings::operator==(const Settings& o) const {
    for (const SettingEntry& entry : settingEntries())
        if (entry.get(*this) != entry.get(o)) return false;
    return true;
}

// The table has no default for the resolution, so the loop skips those two entries and the
// screen's size fills them afterwards.
Settings defaultSettings(int width, int height) {
    Settings settings;
    for (const SettingEntry& entry : settingEntries())
        if (entry.defaultWord) entry.set(settings, entry.defaultWord);
    settings.width = std::to_string(width);
    settings.height = std::to_string(height);
    return settings;
}

std::string defaultText(int width, int height) { return settingsText(defaultSettings(width, height)); }

std::optional<Repair> writeSettings(const Settings& settings) {
    const ConfUpdate conf = confUpdate(settings);
    std::optional<Repair> setAsideConf;
    // Must come before the write, which would replace the old text. If the backup fails, setAside
    // throws and neither file has been written.
    if (conf.problem) setAsideConf = setAside(confPath(), *conf.problem);
    std::vector<WholeFile> files = {{settingsPath(), settingsText(settings)}};
    // Without a new text, corvana.conf is left out of the write and only settings.txt is saved.
    if (conf.text) files.push_back({confPath(), *conf.text});
    writeWholeFiles(files);
    return setAsideConf;
}

StartupFiles validateFiles(int screenWidth, int screenHeight) {
    StartupFiles files;
    files.defaults = defaultSettings(screenWidth, screenHeight);

    // Both files are read before either is written: a data folder that
    // cannot be read is reported with nothing touched.
    removeLeftoverTemporaries(settingsPath());
    removeLeftoverTemporaries(profilePath());
    const std::optional<std::string> settings = readForCheck(settingsPath());
    const std::optional<std::string> profile = readForCheck(profilePath());
    removeLeftoverTemporaries(confPath());
    const std::optional<std::string> conf = readForCheck(confPath());
    // The braces run the three repairs in order, profile first, and all of them finish before the
    // loop collects those that made a backup. A Failure from one leaves this function at once,
    // with earlier repairs already on disk.
    for (const auto& repair : {repairIfInvalid(profilePath(), profile, profileProblem, emptyProfile()),
                               repairIfInvalid(settingsPath(), settings, settingsProblem, settingsText(files.defaults)),
                               repairConfIfInvalid(conf)})
        if (repair) files.repairs.push_back(*repair);

    // Read again from disk, since the texts read above may have been replaced by the repairs.
    files.settings = parseSettings(readWhole(settingsPath()), readConf());
    return files;
}

Resolution getRes() { return resolutionOf(parseSettings(readWhole(settingsPath()))); }

// The width is converted first, so when both values are bad the Failure names wsize.
Resolution resolutionOf(const Settings& settings) {
    return {dimension("wsize", settings.width), dimension("hsize", settings.height)};
}

}  // namespace store
