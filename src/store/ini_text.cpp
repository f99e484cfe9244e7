// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ini_text.h"

#include <cstdint>

#include "store/settings.h"
#include "store/textfile.h"

namespace store {
namespace {

const char* const blanks = " \t";

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Expects a character that isHexDigit accepts; octal digits take the first branch. For 'c' it
// gives 2 + 10 = 12.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return (c >= 'a' ? c - 'a' : c - 'A') + 10;
}

// The caller has already refused surrogates and codes past 0x10FFFF. For example 0xE9 falls into
// the two-byte case: 0xC0 | 3 and 0x80 | 0x29 give the bytes C3 A9.
void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Well-formed UTF-8 only: no overlong forms, no surrogates, nothing past
// U+10FFFF. Anything else would be read as replacement characters, and a
// camera path so read would never match again.
bool isUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        // least is the smallest code that needs this many bytes, so a smaller one is an overlong
        // form: C0 80 decodes to 0, which is below 0x80, and is refused.
        std::uint32_t code = 0, least = 0;
        if (byte < 0x80) {
            ++i;
            continue;
        } else if ((byte & 0xE0) == 0xC0) {
            length = 2, code = byte & 0x1F, least = 0x80;
        } else if ((byte & 0xF0) == 0xE0) {
            length = 3, code = byte & 0x0F, least = 0x800;
        } else if ((byte & 0xF8) == 0xF0) {
            length = 4, code = byte & 0x07, least = 0x10000;
        } else {
            // A continuation byte where a character should begin, or a byte from 0xF8 up.
            return false;
        }
        // Checked before the loop reads ahead, so a character cut off by the end of the text is
        // refused without reading past it.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

// A number escape (\x with hex digits, or octal digits) takes every digit
// that follows, as QSettings reads it.
std::optional<std::string> appendNumberEscape(const std::string& raw, std::size_t& i, int base, std::string& value) {
    // i stands on the first digit and is left on the first character that is no digit of this
    // base, where the caller goes on reading.
    std::uint32_t code = 0;
    const std::size_t first = i;
    while (i < raw.size() && (base == 16 ? isHexDigit(raw[i]) : (raw[i] >= '0' && raw[i] <= '7'))) {
        code = code * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(hexValue(raw[i]));
        // Testing after every digit also keeps code from overflowing: at most 0x10FFFF * 16 + 15
        // is ever computed, which fits 32 bits.
        if (code > 0x10FFFF) return std::string("has an escape beyond the last character of Unicode");
        ++i;
    }
    // Only \x can end here, as the octal caller steps back onto a digit it has already seen.
    if (i == first) return std::string("has \\x with no hex digits after it");
    if (code >= 0xD800 && code <= 0xDFFF) return std::string("has an escape that is no character");
    appendUtf8(value, code);
    return std::nullopt;
}

// The text after a key's '=', its quotes and escapes undone. Blanks around
// the value are dropped unless quoted; an unquoted ';' begins a comment.
std::optional<std::string> unescaped(const std::string& raw, std::string& value) {
    // One pass builds the value while kept trails behind it. For "a b  ; note" the value grows to
    // "a b  ", but kept stops at 3, so the final resize leaves "a b".
    bool inQuotes = false;
    std::size_t kept = 0;  // the value's length up to its last character that is not a dropped blank
    // For an empty or blank text this is npos: the loop is skipped and the value is empty.
    std::size_t i = raw.find_first_not_of(blanks);
    while (i != std::string::npos && i < raw.size()) {
        const char ch = raw[i++];
        if (ch == '"') {
            inQuotes = !inQuotes;
            // Blanks collected before an opening quote now lie inside the value and must stay: a
            // "b" reads as "a b".
            kept = value.size();
            continue;
        }
        if (ch == ';' && !inQuotes) break;
        if (ch != '\\') {
            value += ch;
            if (inQuotes || (ch != ' ' && ch != '\t')) kept = value.size();
            continue;
        }
        // QSettings would join the next line to this one.
        if (i == raw.size()) return std::string("ends with a backslash");
        const char escape = raw[i++];
        // Pairs of an escape letter and the character it stands for, letters at even places. 'n'
        // is found at 6 and yields the newline at 7; the test for an even place keeps a raw
        // control character after the backslash from matching.
        const std::string named = "a\ab\bf\fn\nr\rt\tv\v";
        const std::size_t at = named.find(escape);
        if (escape == 'x') {
            if (auto problem = appendNumberEscape(raw, i, 16, value)) return problem;
        } else if (escape >= '0' && escape <= '7') {
            // The first octal digit has been consumed already; stepping back lets it count as part
            // of the number.
            --i;
            if (auto problem = appendNumberEscape(raw, i, 8, value)) return problem;
        } else if (at != std::string::npos && at % 2 == 0) {
            value += named[at + 1];
        } else {
            value += escape;
        }
        // A character made by an escape is kept even when it is a blank, so a value ending in \x20
        // keeps its space.
        kept = value.size();
    }
    if (inQuotes) return std::string("opens a quote it does not close");
    value.resize(kept);
    // QSettings marks a text that itself begins with '@' by doubling it.
    if (value.compare(0, 2, "@@") == 0) value.erase(0, 1);
    return std::nullopt;
}

// Reads one line into `line`, or says what keeps QSettings from reading it.
std::optional<std::string> readLine(const std::string& text, std::string& section, IniLine& line) {
    line.text = text;
    if (!isUtf8(text)) return std::string("is not UTF-8 text");
    const std::string bare = trim(text);
    if (bare.empty() || bare[0] == ';') {
        line.section = section;
        return std::nullopt;
    }
    if (bare[0] == '[') {
        const std::size_t close = bare.find(']');
        if (close == std::string::npos) return std::string("opens a section with '[' but has no ']'");
        const std::string after = trim(bare.substr(close + 1));
        if (!after.empty() && after[0] != ';') return std::string("has text after the ']' of its section");
        const std::string name = trim(bare.substr(1, close - 1));
        if (name.empty()) return std::string("names no section");
        // section is the caller's and lasts from line to line. [General] in any case becomes the
        // empty section, so its keys carry no prefix, just like keys before the first header.
        section = lower(name) == "general" ? std::string() : name;
        line.section = section;
        line.opensSection = true;
        return std::nullopt;
    }
    // An unquoted ';' ends the line for QSettings, so one before the '='
    // leaves a line without one.
    const std::size_t equals = bare.find_first_of("=;");
    if (equals == std::string::npos || bare[equals] == ';') return std::string("is not a [section], a key=value line or a ';' comment");
    const std::string name = trim(bare.substr(0, equals));
    if (name.empty()) return std::string("has no key before its '='");
    line.section = section;
    line.key = section.empty() ? name : section + "/" + name;
    return unescaped(bare.substr(equals + 1), line.value);
}

std::pair<std::string, std::string> sectionAndName(const std::string& key) {
    // Splits at the first slash only: "a/b/c" gives section "a" and name "b/c".
    const std::size_t slash = key.find('/');
    if (slash == std::string::npos) return {"", key};
    return {key.substr(0, slash), key.substr(slash + 1)};
}

void insertKey(std::vector<IniLine>& lines, const std::string& key, const std::string& value) {
    const auto [section, name] = sectionAndName(key);
    const IniLine line{name + "=" + iniEscaped(value), section, key, value, false};
    std::optional<std::size_t> after;
    // Finds the line to insert behind: the section's last key or, while no key has been seen, its
    // first header. Comments below the last key therefore stay below the new one.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].section == section && (!lines[i].key.empty() || (lines[i].opensSection && !after))) after = i;
    if (after) {
        lines.insert(lines.begin() + static_cast<long>(*after) + 1, line);
        return;
    }
    // Keys without a section must come before every header; at the end of the text they would fall
    // into the last section.
    if (section.empty()) {
        lines.insert(lines.begin(), line);
        return;
    }
    // Sets the new section off with a blank line unless the text is empty or already ends with
    // one.
    if (!lines.empty() && !trim(lines.back().text).empty()) lines.push_back(IniLine{"", lines.back().section, "", "", false});
    lines.push_back(IniLine{"[" + section + "]", section, "", "", true});
    lines.push_back(line);
}

// A section header followed by nothing but blank lines.
void dropEmptySections(std::vector<IniLine>& lines) {
    // i stays put after an erase, because the next header has moved to that place. A section that
    // still holds a comment is kept.
    for (std::size_t i = 0; i < lines.size();) {
        std::size_t end = i + 1;
        while (end < lines.size() && !lines[end].opensSection && trim(lines[end].text).empty()) ++end;
        if (lines[i].opensSection && (end == lines.size() || lines[end].opensSection))
            lines.erase(lines.begin() + static_cast<long>(i), lines.begin() + static_cast<long>(end));
        else
            ++i;
    }
    while (!lines.empty() && trim(lines.back().text).empty()) lines.pop_back();
}

}  // namespace

// Stops at the first problem but keeps the lines before it, so a caller can still take values from
// them. Line numbers in the message count from 1.
IniText parseIni(const std::string& text) {
    IniText ini;
    std::string section;
    const std::vector<std::string> lines = splitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        IniLine line;
        if (auto problem = readLine(lines[i], section, line)) {
            ini.problem = "line " + std::to_string(i + 1) + " " + *problem;
            break;
        }
        ini.lines.push_back(line);
    }
    return ini;
}

std::optional<std::string> iniValue(const IniText& ini, const std::string& key) {
    std::optional<std::string> value;
    // Runs to the end instead of stopping at the first match, which is what makes the last line
    // win. Lines without a key have an empty one and do not match a real key.
    for (const IniLine& line : ini.lines)
        if (line.key == key) value = line.value;
    return value;
}

std::string withChanges(const IniText& ini, const std::vector<IniChange>& changes) {
    std::vector<IniLine> lines = ini.lines;
    // Changes are made one after another on the same lines, so the second new key of a new section
    // finds the header the first one added. With "k=1" and "k=2" present, setting k to 3 rewrites
    // the first line and erases the second; taking out an absent key changes nothing.
    for (const auto& [key, value] : changes) {
        bool placed = false;
        for (auto line = lines.begin(); line != lines.end();) {
            if (line->key != key) {
                ++line;
            } else if (value && !placed) {
                // Only the name is written, since the header above the line already supplies the
                // section.
                line->text = sectionAndName(key).second + "=" + iniEscaped(*value);
                line->value = *value;
                placed = true;
                ++line;
            } else {
                line = lines.erase(line);
            }
        }
        if (value && !placed) insertKey(lines, key, *value);
    }
    // Waits until all changes are made, because a section emptied by one change may get a key from
    // a later one.
    dropEmptySections(lines);
    std::string text;
    for (const IniLine& line : lines) text += line.text + "\n";
    return text;
}

std::string iniEscaped(const std::string& value) {
    // The reverse of what unescaped undoes: "@home" is written as "@@home".
    std::string out = value.compare(0, 1, "@") == 0 ? "@" : "";
    // Only spaces matter here; a tab at either end is written as \t and needs no quotes.
    bool needsQuotes = !value.empty() && (value.front() == ' ' || value.back() == ' ');
    bool escapeNextIfHex = false;
    for (const char ch : value) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == ';' || ch == ',' || ch == '=') needsQuotes = true;
        // A reader takes every hex digit after \x, so the byte 01 followed by '2' is written
        // \x01\x32; a plain '2' would be read as part of the first number. The flag stays set, so
        // a whole run of hex digits is escaped.
        if (escapeNextIfHex && isHexDigit(ch)) {
            out += "\\x" + std::string(1, "0123456789abcdef"[byte >> 4]) + "0123456789abcdef"[byte & 15];
            continue;
        }
        escapeNextIfHex = false;
        // Here the raw character stands at the even place and its letter after it, so a newline
        // matches at 6 and gives 'n', while a plain 'n' is found at 7 and passes unchanged.
        const std::string named = "\aa\bb\ff\nn\rr\tt\vv\"\"\\\\";
        const std::size_t at = named.find(ch);
        if (at != std::string::npos && at % 2 == 0) {
            out += '\\';
            out += named[at + 1];
        } else if (byte < 0x20 || byte == 0x7F) {
            out += "\\x" + std::string(1, "0123456789abcdef"[byte >> 4]) + "0123456789abcdef"[byte & 15];
            escapeNextIfHex = true;
        } else {
            // Bytes from 0x80 up come through here as they are, which keeps UTF-8 characters
            // whole.
            out += ch;
        }
    }
    return needsQuotes ? "\"" + out + "\"" : out;
}

}  // namespace store
