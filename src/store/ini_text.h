// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace store {

// One line of an INI text, kept as written: a save rewrites only the lines of
// the keys it sets, so the user's comments, blank lines and keys this version
// does not know stay where they were.
struct IniLine {
    std::string text;     // as in the file, without its line break
    std::string section;  // the section the line lies in; "" before any, and for [General]
    std::string key;      // "section/key" of a key=value line; empty for any other line
    std::string value;    // its value with quotes and escapes undone, in UTF-8
    bool opensSection = false;
};

// The text read as QSettings reads an INI file in UTF-8: [section] lines,
// key=value lines, comment lines that begin with ';' and blank lines. A value
// may be quoted, take backslash escapes (\n, \t, \", \\, \xHEX, octal) and end
// at an unquoted ';'. The first line that does not follow these rules is the
// problem, as "line 2 is not UTF-8 text"; the lines after it are left out.
struct IniText {
    std::vector<IniLine> lines;
    std::optional<std::string> problem;
};

IniText parseIni(const std::string& text);

// The value of a "section/key": the last line that sets it wins.
std::optional<std::string> iniValue(const IniText& ini, const std::string& key);

// A "section/key" with its new value, or none to take the key out.
using IniChange = std::pair<std::string, std::optional<std::string>>;

// The text with the changes made: a key already there is set on its first
// line and its further lines go; a new key goes after the last key of its
// section, or into a new section at the end. A section left with no line at
// all goes too. Lines break with '\n' and the text ends with one.
std::string withChanges(const IniText& ini, const std::vector<IniChange>& changes);

// A value written so that QSettings, reading in UTF-8, gets it back exactly:
// quoted where it holds ';', ',' or '=' or begins or ends with a space.
std::string iniEscaped(const std::string& value);

}  // namespace store
