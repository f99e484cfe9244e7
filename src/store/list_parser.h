// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace store {

// One item of a nested list literal: a whole number, or a list of items.
struct ListItem {
    bool isList = false;
    int number = 0;
    std::vector<ListItem> items;
};

// The profile values are a few dozen characters; anything far beyond that is
// not a profile, and the limits keep a damaged file from costing memory or
// stack.
constexpr std::size_t maxListText = 4096;
constexpr int maxListDepth = 16;

// Reads "[", items separated by commas, "]", where an item is such a list or
// a decimal integer with an optional leading minus; white space between the
// tokens is ignored. Throws Failure with a lower-case fragment saying what
// was expected and what was found, for the caller to put into a sentence.
ListItem parseList(const std::string& text);

// The item as a user would write it, or its kind and size when that is long.
std::string describeItem(const ListItem& item);

// Text quoted for a message, control and non-ASCII bytes written as \xNN and
// long text cut short.
std::string quoted(const std::string& text);

}  // namespace store
