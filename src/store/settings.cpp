// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/settings.h"

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <optional>

#include "base/failure.h"
#include "store/folder.h"
#include "store/list_parser.h"
#include "store/profile.h"
#include "store/repair.h"
#include "store/textfile.h"

namespace store {

using base::Failure;

std::string settingsPath() { return configPath("settings.txt"); }

namespace {

const std::array<const char*, 5> keys = {"theme", "wsize", "hsize", "startup", "minimizeToTray"};

bool valueValid(const std::string& key, const std::string& value) {
    const std::string v = lower(value);
    if (key == "theme") return v == "dark" || v == "light";
    if (key == "wsize" || key == "hsize") return isDigits(value);
    return v == "true" || v == "false";
}

std::string expectedValue(const std::string& key) {
    if (key == "theme") return "dark or light";
    if (key == "wsize" || key == "hsize") return "a whole number of pixels";
    return "true or false";
}

std::string valueOf(const std::vector<std::string>& lines, const std::string& key) {
    std::string value;
    for (const auto& line : lines) {
        const KeyValue kv = lineKeyValue(line);
        if (kv.key == key) value = kv.value;
    }
    return value;
}

int dimension(const std::string& key, const std::string& value) {
    if (value.empty()) throw Failure("The settings file " + settingsPath() + " has no " + key + " value.");
    if (!isDigits(value))
        throw Failure("The " + key + " value \"" + value + "\" in " + settingsPath() + " is not a whole number.");
    const std::optional<int> number = toDimension(value);
    if (!number) throw Failure("The " + key + " value \"" + value + "\" in " + settingsPath() + " is too large.");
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

KeyValue lineKeyValue(const std::string& line) {
    const size_t first = line.find(':');
    if (first == std::string::npos) return {trim(line), ""};
    const size_t second = line.find(':', first + 1);
    const size_t end = second == std::string::npos ? line.size() : second;
    return {trim(line.substr(0, first)), trim(line.substr(first + 1, end - first - 1))};
}

std::optional<int> toDimension(const std::string& s) {
    if (!isDigits(s)) return std::nullopt;
    long long number = 0;
    for (char c : s) {
        number = number * 10 + (c - '0');
        if (number > INT_MAX) return std::nullopt;
    }
    return static_cast<int>(number);
}

bool isDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool settingsValid(const std::string& text) { return !settingsProblem(text); }

std::optional<std::string> settingsProblem(const std::string& text) {
    if (text.size() > maxDataFileSize) return "the file is larger than 64 KB";
    const std::vector<std::string> lines = splitLines(text);
    std::map<std::string, int> seen;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string where = "line " + std::to_string(i + 1);
        if (trim(line).empty()) return where + (line.empty() ? " is empty" : " holds only blanks");
        const size_t colon = line.find(':');
        if (colon == std::string::npos) return where + " has no colon";
        const std::string key = line.substr(0, colon);
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            return where + " begins with " + quoted(key) + ", which is not one of the five keys";
        if (++seen[key] > 1) return "the key '" + key + "' appears more than once";
        const std::string value = lineKeyValue(line).value;
        if (!valueValid(key, value))
            return "the value " + quoted(value) + " of '" + key + "' is not " + expectedValue(key);
    }
    for (const char* key : keys)
        if (!seen.count(key)) return "the key '" + std::string(key) + "' is missing";
    return std::nullopt;
}

Settings parseSettings(const std::string& text) {
    const std::vector<std::string> lines = splitLines(text);
    Settings settings;
    settings.theme = lower(valueOf(lines, "theme")) == "light" ? Theme::light : Theme::dark;
    settings.width = valueOf(lines, "wsize");
    settings.height = valueOf(lines, "hsize");
    settings.startup = lower(valueOf(lines, "startup")) == "true";
    settings.minimizeToTray = lower(valueOf(lines, "minimizeToTray")) == "true";
    return settings;
}

std::string settingsText(const Settings& settings) {
    const auto word = [](bool on) { return std::string(on ? "True" : "False"); };
    return joinLines({std::string("theme: ") + (settings.theme == Theme::light ? "light" : "dark"),
                      "wsize: " + settings.width, "hsize: " + settings.height,
                      "startup: " + word(settings.startup), "minimizeToTray: " + word(settings.minimizeToTray)});
}

Settings defaultSettings(int width, int height) {
    Settings settings;
    settings.width = std::to_string(width);
    settings.height = std::to_string(height);
    return settings;
}

std::string defaultText(int width, int height) { return settingsText(defaultSettings(width, height)); }

void writeSettings(const Settings& settings) { writeWhole(settingsPath(), settingsText(settings)); }

StartupFiles validateFiles(int screenWidth, int screenHeight) {
    StartupFiles files;
    files.defaults = defaultSettings(screenWidth, screenHeight);

    // Both files are read before either is written: a data folder that
    // cannot be read is reported with nothing touched.
    removeLeftoverTemporaries(settingsPath());
    removeLeftoverTemporaries(profilePath());
    const std::optional<std::string> settings = readForCheck(settingsPath());
    const std::optional<std::string> profile = readForCheck(profilePath());
    for (const auto& repair : {repairIfInvalid(profilePath(), profile, profileProblem, emptyProfile()),
                               repairIfInvalid(settingsPath(), settings, settingsProblem, settingsText(files.defaults))})
        if (repair) files.repairs.push_back(*repair);

    files.settings = parseSettings(readWhole(settingsPath()));
    return files;
}

Resolution getRes() {
    const std::vector<std::string> lines = splitLines(readWhole(settingsPath()));
    return {dimension("wsize", valueOf(lines, "wsize")), dimension("hsize", valueOf(lines, "hsize"))};
}

}  // namespace store
