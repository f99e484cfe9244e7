// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/list_parser.h"

#include <climits>
#include <cstdio>

#include "base/failure.h"

namespace store {

using base::Failure;
namespace {

// Counts characters of the finished message text, escapes included, for both quoted and
// describeItem.
constexpr std::size_t quoteLimit = 40;
constexpr std::size_t contextLength = 20;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string shownChar(char c) {
    // Without the unsigned byte, a character above 0x7F could be negative and would print as more
    // than two hex digits.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) return std::string(1, c);
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02X", byte);
    return hex;
}

struct Reader {
    // A reference, not a copy: the text must outlive the reader. pos is shared by all the methods,
    // and each leaves it just behind what it has read.
    const std::string& text;
    std::size_t pos = 0;

    void skipSpace() {
        while (pos < text.size() && isSpace(text[pos])) ++pos;
    }

    std::string found() const {
        if (pos >= text.size()) return "the end of the text";
        const char c = text[pos];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) return "'" + std::string(1, c) + "'";
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", byte);
        return std::string("the byte ") + hex;
    }

    // Being noreturn lets item end without a return value. For "[1, 2" it reports: expected ',' or
    // ']' after "[1, 2", found the end of the text.
    [[noreturn]] void fail(const std::string& expected) const {
        if (pos == 0) throw Failure("expected " + expected + " at the start, found " + found());
        const std::size_t from = pos > contextLength ? pos - contextLength : 0;
        const std::string before = (from ? "..." : "") + text.substr(from, pos - from);
        throw Failure("expected " + expected + " after " + quoted(before) + ", found " + found());
    }

    // Called only with pos on a '-' or a digit, so the first access needs no bounds check.
    ListItem number() {
        const std::size_t start = pos;
        const bool negative = text[pos] == '-';
        if (negative) ++pos;
        if (pos >= text.size() || !isDigit(text[pos])) fail("a digit");
        // The negative side reaches one further, to 2147483648, so that INT_MIN itself can be
        // read.
        const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
        long long value = 0;
        bool fits = true;
        for (; pos < text.size() && isDigit(text[pos]); ++pos) {
            // Adding stops once the value is past the limit, which keeps it far from overflowing
            // long long; the loop still runs over the remaining digits so that the message shows
            // the whole number.
            if (fits) value = value * 10 + (text[pos] - '0');
            fits = fits && value <= limit;
        }
        if (!fits)
            throw Failure("the number " + quoted(text.substr(start, pos - start)) +
                          " is too large; whole numbers here lie between " + std::to_string(INT_MIN) +
                          " and " + std::to_string(INT_MAX));
        ListItem item;
        item.number = static_cast<int>(negative ? -value : value);
        return item;
    }

    ListItem item(int depth) {
        if (pos < text.size() && text[pos] == '[') return list(depth + 1);
        if (pos < text.size() && (text[pos] == '-' || isDigit(text[pos]))) return number();
        fail("a number or '['");
    }

    ListItem list(int depth) {
        // list and item call each other, so this check is what bounds the recursion. It comes
        // before the opening bracket is consumed.
        if (depth > maxListDepth)
            throw Failure("lists are nested more than " + std::to_string(maxListDepth) + " deep");
        ListItem result;
        result.isList = true;
        ++pos;
        skipSpace();
        // An empty list is accepted only here, directly after the '['. After a comma an item must
        // follow, so "[1,]" fails.
        if (pos < text.size() && text[pos] == ']') {
            ++pos;
            return result;
        }
        for (;;) {
            result.items.push_back(item(depth));
            skipSpace();
            if (pos < text.size() && text[pos] == ']') {
                ++pos;
                return result;
            }
            if (pos >= text.size() || text[pos] != ',') fail("',' or ']'");
            ++pos;
            // item does not skip space itself, so pos must be on its first character.
            skipSpace();
        }
    }
};

void render(const ListItem& item, std::string& out) {
    if (!item.isList) {
        out += std::to_string(item.number);
        return;
    }
    out += '[';
    // Stops early once the text is past the limit, so a huge list costs little; the overlong
    // result is what tells describeItem to give the size instead.
    for (std::size_t i = 0; i < item.items.size() && out.size() <= quoteLimit; ++i) {
        if (i) out += ", ";
        render(item.items[i], out);
    }
    out += ']';
}

}  // namespace

ListItem parseList(const std::string& text) {
    if (text.size() > maxListText)
        throw Failure("the text is " + std::to_string(text.size()) + " characters long, more than the " +
                      std::to_string(maxListText) + " a profile value can have");
    Reader reader{text};
    reader.skipSpace();
    if (reader.pos >= text.size()) throw Failure("the text is empty; expected a list starting with '['");
    if (text[reader.pos] != '[') reader.fail("'['");
    ListItem result = reader.list(1);
    reader.skipSpace();
    // Whatever follows the outer list is an error: "[1] x" fails at the 'x'.
    if (reader.pos < text.size()) reader.fail("nothing more");
    return result;
}

std::string describeItem(const ListItem& item) {
    if (!item.isList) return "the number " + std::to_string(item.number);
    std::string shown;
    render(item, shown);
    if (shown.size() <= quoteLimit) return shown;
    return "a list of " + std::to_string(item.items.size()) + " items";
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Tested before each character, so the dots appear only when something is really left out.
        if (out.size() > quoteLimit) return out + "...\"";
        out += text[i] == '"' ? std::string("\\\"") : shownChar(text[i]);
    }
    return out + "\"";
}

}  // namespace store
