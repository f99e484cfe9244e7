// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>

#include <gtest/gtest.h>

#include "base/failure.h"
#include "support/failure_of.h"
#include "store/profile.h"
#include "store/textfile.h"
#include "support/data_dir.h"

using namespace store;

namespace {

// Pins the text of a stored calibration profile in both directions: values are written out and
// compared character by character, and texts are checked, split and parsed back. Reading goes in
// steps: splitLines cuts the text, splitProfile picks the two values out by key, and parseCorners
// and parseBounds turn them into numbers. The two constants here are the worked example that
// several tests share. Their numbers also stand spelled out in the expected texts, so both must
// change together.
const Corners clicked = {{598, 91}, {95, 412}, {102, 87}, {590, 405}};
const MaskParams automatic = {{100, 50, 20}, {130, 255, 255}};

TEST(ProfileText, MatchesTheStoredForms) {
    EXPECT_EQ(cornerText(clicked), "[[598, 91], [95, 412], [102, 87], [590, 405]]");
    // Numbers are padded to the widest one in their own array, as NumPy prints them: 50 gets an
    // extra blank beside 100, while an array of equal widths gets none.
    EXPECT_EQ(boundsText(automatic), "[array([100,  50,  20]), array([130, 255, 255])]");
    EXPECT_EQ(boundsText({{0, 0, 0}, {255, 255, 255}}), "[array([0, 0, 0]), array([255, 255, 255])]");
    EXPECT_EQ(boundsText({{5, 40, 200}, {7, 7, 7}}), "[array([  5,  40, 200]), array([7, 7, 7])]");
    EXPECT_EQ(profileText(clicked, automatic),
              std::string("points: [[598, 91], [95, 412], [102, 87], [590, 405]]") + lineBreak +
                  "maskparams: [array([100,  50,  20]), array([130, 255, 255])]");
}

TEST(ProfileText, WrittenProfilesReadBackUnchanged) {
    // Corners may repeat, come in any order and lie far outside a usual screen. The round trip
    // must not sort, merge or clamp them.
    const std::vector<std::pair<Corners, MaskParams>> cases = {
        {clicked, automatic},
        {{{0, 0}, {1919, 0}, {0, 1079}, {1919, 1079}}, {{0, 0, 0}, {255, 255, 255}}},
        {{{7, 3}, {7, 3}, {10000, 2}, {1, 99999}}, {{5, 40, 200}, {9, 10, 99}}},
    };
    for (const auto& [points, bounds] : cases) {
        const std::string text = profileText(points, bounds);
        SCOPED_TRACE(text);
        EXPECT_TRUE(profileValid(text));
        EXPECT_FALSE(isEmptyProfile(text));
        const Calibration calibration = parseProfile(text);
        EXPECT_EQ(calibration.points, points);
        EXPECT_EQ(calibration.maskparams, bounds);
    }
}

TEST(ProfileFile, WriteReplacesTheWholeFile) {
    DataDir dir;
    // The old text has other numbers and a third line, so appending to it or keeping any part of
    // it would make the comparison fail.
    writeFile(profilePath(), "points: [[1, 2]]\nmaskparams: [[1, 2, 3], [4, 5, 6]]\nand a long third line");
    writeProfile({clicked, automatic});
    EXPECT_EQ(readFile(profilePath()), profileText(clicked, automatic));
}

// Start-up check and repair: what passes, what is taken for the empty
// profile, and how a passing text then reads at a tracking start.
struct StoredCase {
    const char* name;
    std::string text;
    bool valid;
    bool empty;
    const char* reading;  // "" when it reads back as the worked example
};

TEST(ProfileFile, StartUpCheckAndEmptyTest) {
    const std::string pts = "points: [[598, 91], [95, 412], [102, 87], [590, 405]]";
    const std::string mask = "maskparams: [array([100,  50,  20]), array([130, 255, 255])]";
    // The check looks at form only, and the empty test is stricter still. One trailing break or
    // blank keeps an empty profile valid, yet it no longer counts as empty, and two points lines
    // pass although no mask line exists. Such texts fail only later, when their values are read.
    const std::vector<StoredCase> cases = {
        {"written with LF", pts + "\n" + mask, true, false, ""},
        {"written with CR LF", pts + "\r\n" + mask, true, false, ""},
        {"written with CR", pts + "\r" + mask, true, false, ""},
        {"lines reversed", mask + "\n" + pts, true, false, ""},
        {"one break after the second line", pts + "\n" + mask + "\n", true, false, ""},
        {"empty, LF", "points: \nmaskparams: ", true, true, "corner text"},
        {"empty, CR LF", "points: \r\nmaskparams: ", true, true, "corner text"},
        {"empty, CR", "points: \rmaskparams: ", true, true, "corner text"},
        {"empty with a trailing break", "points: \nmaskparams: \n", true, false, "corner text"},
        {"empty with a trailing space", "points: \nmaskparams:  ", true, false, "corner text"},
        {"two points lines", pts + "\n" + pts, true, false, "no \"maskparams\" line"},
        {"no space after the colons", "points:\nmaskparams:", false, false, nullptr},
        {"a third line", pts + "\n" + mask + "\nextra", false, false, nullptr},
        {"a blank third line", pts + "\n" + mask + "\n\n", false, false, nullptr},
        {"one line", pts, false, false, nullptr},
        {"nothing", "", false, false, nullptr},
        {"no markers", "a: 1\nb: 2", false, false, nullptr},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(profileValid(c.text), c.valid);
        EXPECT_EQ(isEmptyProfile(c.text), c.empty);
        // A null reading goes with the rows the check refuses, which are not parsed any further.
        if (!c.reading) continue;
        // The values are compared inside the call, so that a parse failure becomes text to search,
        // while a text that does read is still held to the worked example.
        const std::string failure = failureOf([&] {
            const ProfileValues values = splitProfile(splitLines(c.text));
            EXPECT_EQ(parseCorners(values.points), clicked);
            EXPECT_EQ(parseBounds(values.maskparams), automatic);
        });
        if (*c.reading)
            EXPECT_NE(failure.find(c.reading), std::string::npos) << failure;
        else
            EXPECT_EQ(failure, "no failure");
    }
}

TEST(ProfileFile, TheRepairTextIsTheEmptyProfile) {
    const std::string repaired = emptyProfile();
    // The blank after each colon belongs to the form: the table above refuses the same two lines
    // without it.
    EXPECT_EQ(splitLines(repaired), (std::vector<std::string>{"points: ", "maskparams: "}));
    // The repair must pass the check that asks for it, or each start would repair the file again.
    EXPECT_TRUE(profileValid(repaired));
    EXPECT_TRUE(isEmptyProfile(repaired));
}

TEST(ProfileSplit, LastOccurrenceWinsAndOtherKeysAreIgnored) {
    // Blanks around keys and values are dropped, and a value ends at the next colon, so ": note"
    // is not part of the bounds. The later points line replaces the first even though it has no
    // blank after its colon.
    const ProfileValues values =
        splitProfile({"points: [[1, 1]]", "colour: blue", " maskparams :  [[1, 2, 3], [4, 5, 6]] : note",
                      "points:[[2, 2]]"});
    EXPECT_EQ(values.points, "[[2, 2]]");
    EXPECT_EQ(values.maskparams, "[[1, 2, 3], [4, 5, 6]]");
}

TEST(ProfileSplit, FailuresSayWhatIsMissing) {
    // Each row looks for one phrase, so the same lines appear twice to check both the line number,
    // counted from 1, and the reason. Keys are case-sensitive: "Points" is just another key, and
    // the points line is then reported missing.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"points: [[1, 1]]", "maskparams [[1, 2, 3], [4, 5, 6]]"}, "Line 2 of the profile"},
        {{"points: [[1, 1]]", "maskparams [[1, 2, 3], [4, 5, 6]]"}, "has no colon"},
        {{"points: [[1, 1]]", "points: [[1, 1]]"}, "no \"maskparams\" line"},
        {{"maskparams: [[1, 2, 3], [4, 5, 6]]"}, "no \"points\" line"},
        {{}, "no \"points\" line"},
        {{"Points: [[1, 1]]", "maskparams: [[1, 2, 3], [4, 5, 6]]"}, "no \"points\" line"},
    };
    for (const auto& [lines, expected] : cases) {
        const std::string failure = failureOf([&] { splitProfile(lines); });
        EXPECT_NE(failure.find(expected), std::string::npos) << failure;
    }
}

}  // namespace
