// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/checks.h"

#include <optional>
#include <vector>

#include "base/failure.h"
#include "store/list_parser.h"
#include "store/profile.h"
#include "store/settings.h"
#include "store/textfile.h"

namespace fuzzcheck {
namespace {

// Checks that reading, writing and diagnosing settings, profiles and lists agree with one another
// for arbitrary text. Each of the three rules reads the input, stops early where it is not
// acceptable, then writes out what was read and reads that back. A broken property surfaces as
// CheckFailed through this helper, while a base::Failure from the first parse of a profile or list
// counts as a normal refusal.
void require(bool holds, const std::string& what) {
    if (!holds) throw CheckFailed(what);
}

// Writes nested lists by recursion, with a separator before each item but the first: a list
// holding 1 and a list of 2 and 3 becomes [1, [2, 3]], and an empty list becomes [].
std::string render(const store::ListItem& item) {
    if (!item.isList) return std::to_string(item.number);
    std::string text = "[";
    for (std::size_t i = 0; i < item.items.size(); ++i) text += (i ? ", " : "") + render(item.items[i]);
    return text + "]";
}

// The number is compared for lists too, so two lists are equal only if that field, which render
// leaves out for them, also matches.
bool sameList(const store::ListItem& a, const store::ListItem& b) {
    if (a.isList != b.isList || a.number != b.number || a.items.size() != b.items.size()) return false;
    for (std::size_t i = 0; i < a.items.size(); ++i)
        if (!sameList(a.items[i], b.items[i])) return false;
    return true;
}

struct Profile {
    store::Corners corners;
    store::MaskParams bounds;
};

// Turns a refusal into an empty result; exceptions of other types pass through and end the check.
std::optional<Profile> parseProfile(const std::string& text) {
    try {
        const store::Calibration calibration = store::parseProfile(text);
        return Profile{calibration.points, calibration.maskparams};
    } catch (const base::Failure&) {
        return std::nullopt;
    }
}

}  // namespace

void settingsRules(const std::string& text) {
    const std::optional<std::string> problem = store::settingsProblem(text);
    // No problem reported has to mean valid, and a problem has to mean invalid.
    require(store::settingsValid(text) == !problem, "validity and diagnosis disagree");
    require(!problem || (!problem->empty() && problem->find('\n') == std::string::npos),
            "the diagnosis is not one line");
    if (problem) return;
    const store::Settings read = store::parseSettings(text);
    const std::string rewritten = store::settingsText(read);
    require(store::settingsValid(rewritten), "the rewritten settings are invalid");
    require(store::parseSettings(rewritten) == read, "the rewritten settings read differently");
    // Equal values do not prove equal text, so the bytes are compared as well.
    require(store::settingsText(store::parseSettings(rewritten)) == rewritten, "writing the settings again changed them");
}

void profileRules(const std::string& text) {
    const std::optional<std::string> problem = store::profileProblem(text);
    require(store::profileValid(text) == !problem, "validity and diagnosis disagree");
    require(!problem || problem->find('\n') == std::string::npos, "the diagnosis is not one line");
    // The empty profile has to pass the start-up check, because it is a state the program
    // recognises and answers with its own message.
    if (store::isEmptyProfile(text)) require(!problem, "the empty profile fails the start-up check");
    const std::optional<Profile> parsed = parseProfile(text);
    if (!parsed) return;
    const std::string rewritten = store::profileText(parsed->corners, parsed->bounds);
    require(store::profileValid(rewritten), "a written profile fails the start-up check");
    require(!store::isEmptyProfile(rewritten), "a written profile is taken for the empty one");
    const std::optional<Profile> again = parseProfile(rewritten);
    // Testing again first keeps a failed second parse from being dereferenced; it is reported as a
    // broken property instead.
    require(again && again->corners == parsed->corners && again->bounds == parsed->bounds,
            "a written profile parses differently");
    require(store::profileText(again->corners, again->bounds) == rewritten, "writing the profile again changed it");
}

void listParser(const std::string& text) {
    // The result is dropped: the call is made to show that it does not throw, and it stands before
    // the parse so that text which is no list is tried too.
    store::quoted(text);
    store::ListItem list;
    try {
        list = store::parseList(text);
    } catch (const base::Failure& failure) {
        require(*failure.what() != '\0', "a failure without a description");
        return;
    }
    require(list.isList, "the parse of a list is not a list");
    store::describeItem(list);
    const std::string rendered = render(list);
    // Rendering can lengthen a text, as [1,2] with 5 characters becomes [1, 2] with 6, so a list
    // accepted near the limit may come out above it and is not read back.
    if (rendered.size() > store::maxListText) return;
    require(sameList(store::parseList(rendered), list), "a written list parses differently");
}

}  // namespace fuzzcheck
