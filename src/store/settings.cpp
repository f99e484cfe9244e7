#include "store/settings.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <optional>

#include "base/failure.h"
#include "store/folder.h"
#include "store/profile.h"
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

std::string valueOf(const std::vector<std::string>& lines, const std::string& key) {
    std::string value;
    for (const auto& line : lines) {
        const KeyValue kv = lineKeyValue(line);
        if (kv.key == key) value = kv.value;
    }
    return value;
}

// Nothing for a file that is not there yet; a file that is there but cannot
// be read is a failure naming it.
std::optional<std::string> readIfPresent(const std::string& path) {
    if (!QFileInfo::exists(QString::fromStdString(path))) return std::nullopt;
    return readWhole(path);
}

void replace(const std::string& path, const std::string& text) {
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    writeWhole(path, text);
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

bool settingsValid(const std::string& text) {
    const std::vector<std::string> lines = splitLines(text);
    if (lines.size() != keys.size()) return false;
    std::map<std::string, int> seen;
    for (const auto& line : lines) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos) return false;
        const std::string key = line.substr(0, colon);
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) return false;
        if (++seen[key] > 1) return false;
        if (!valueValid(key, lineKeyValue(line).value)) return false;
    }
    return true;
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
    // cannot be read is reported with nothing touched. A missing file is
    // created as an invalid one is repaired.
    const std::optional<std::string> settings = readIfPresent(settingsPath());
    const std::optional<std::string> profile = readIfPresent(profilePath());
    if (!profile || !profileValid(*profile)) replace(profilePath(), emptyProfile());
    if (!settings || !settingsValid(*settings)) replace(settingsPath(), settingsText(files.defaults));

    files.settings = parseSettings(readWhole(settingsPath()));
    return files;
}

Resolution getRes() {
    const std::vector<std::string> lines = splitLines(readWhole(settingsPath()));
    return {dimension("wsize", valueOf(lines, "wsize")), dimension("hsize", valueOf(lines, "hsize"))};
}

}  // namespace store
