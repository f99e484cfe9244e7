#pragma once
#include <optional>
#include <string>
#include <vector>

#include "store/repair.h"

namespace store {

extern const char* const settingsPath;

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

std::string defaultText(int width, int height);

// The text the settings page saves; width and height go in as typed.
std::string settingsText(bool dark, const std::string& width, const std::string& height,
                         bool startup, bool minimizeToTray);

// One or more of the digits 0 to 9 and nothing else.
bool isDigits(const std::string& s);

// A width or height: digits only, and a number that fits an int.
std::optional<int> toDimension(const std::string& s);

// Values compared without regard to letter case go through this. ASCII
// letters only, whatever the locale: under a Turkish one the C library lowers
// 'I' to a dotless i, and "LIGHT" would no longer be "light".
std::string lower(std::string s);

struct StartupFiles {
    std::vector<std::string> config;  // the settings lines after any repair
    std::string defaultText;
    std::string startup;         // as written in the file, trimmed
    std::string minimizeToTray;  // likewise
    std::vector<Repair> repairs;  // files replaced although they held text, profile first
};

// The start-up pass over both data files, for a screen of the given size.
// Missing files are created, invalid ones replaced after a backup of their
// text; throws Failure naming the file when a data file cannot be read or
// written.
StartupFiles validateFiles(int screenWidth, int screenHeight);

struct Resolution {
    int width = 0;
    int height = 0;
};

// Reads wsize and hsize afresh; throws Failure saying what is wrong when the
// file lacks them or a value is not a whole number that fits.
Resolution getRes();

}  // namespace store
