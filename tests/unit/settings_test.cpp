// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "base/failure.h"
#include "store/settings.h"
#include "store/textfile.h"
#include "support/data_dir.h"
#include "support/failure_of.h"

namespace {

// Checks the settings first as text, then as files. settingsValid is strict and decides whether a
// file may stay, while parseSettings is lenient and makes something of whatever it gets;
// settingsText writes the form both accept. The StartupPass tests put files on disk and run
// validateFiles, which keeps a valid file and replaces an invalid one with defaults, or getRes,
// which reads just the two sizes.
const std::string validText = "theme: dark\nwsize: 1920\nhsize: 1080\nstartup: False\nminimizeToTray: False";

struct ValidityCase {
    const char* name;
    std::string text;
    bool valid;
};
// GoogleTest finds this by the type of its argument and prints the case's name instead of its raw
// bytes.
void PrintTo(const ValidityCase& c, std::ostream* os) { *os << c.name; }

class SettingsValidity : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(SettingsValidity, DecidesAsTheRulesSay) {
    EXPECT_EQ(store::settingsValid(GetParam().text), GetParam().valid) << GetParam().text;
}

// A valid text has five lines with each key once, in any order. Keys must match exactly, with no
// blank before them or before the colon; values may have blanks around them and any letter case.
// Sizes are digits only, so 007 passes and +1 does not. One closing line break is allowed, but a
// second makes a sixth line. DuplicateKey still has five lines, so counting lines alone would not
// catch it. BinaryBytes gives its length because a plain literal would end at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsValidity,
    ::testing::Values(
        ValidityCase{"Written", validText, true},
        ValidityCase{"OtherOrder", "startup: true\nhsize: 1\ntheme: light\nminimizeToTray: FALSE\nwsize: 2", true},
        ValidityCase{"MixedCase", "theme: LiGhT\nwsize: 1\nhsize: 1\nstartup: TRUE\nminimizeToTray: fAlSe", true},
        ValidityCase{"NoBlankAfterColon", "theme:dark\nwsize:1\nhsize:1\nstartup:False\nminimizeToTray:False", true},
        ValidityCase{"BlanksAroundValue", "theme:   dark  \nwsize: \t1 \nhsize: 1\nstartup: False\nminimizeToTray: False", true},
        ValidityCase{"SecondColon", "theme: dark\nwsize: 800:600\nhsize: 1\nstartup: False\nminimizeToTray: False", true},
        ValidityCase{"ZeroAndLeadingZeros", "theme: dark\nwsize: 0\nhsize: 007\nstartup: False\nminimizeToTray: False", true},
        ValidityCase{"TrailingBreak", validText + "\n", true},
        ValidityCase{"CrLf", "theme: dark\r\nwsize: 1\r\nhsize: 1\r\nstartup: False\r\nminimizeToTray: False", true},
        ValidityCase{"LoneCr", "theme: dark\rwsize: 1\rhsize: 1\rstartup: False\rminimizeToTray: False", true},
        ValidityCase{"SixthEmptyLine", validText + "\n\n", false},
        ValidityCase{"EmptyLineInside", "theme: dark\n\nwsize: 1\nhsize: 1\nstartup: False\nminimizeToTray: False", false},
        ValidityCase{"FourLines", "theme: dark\nwsize: 1\nhsize: 1\nstartup: False", false},
        ValidityCase{"Empty", "", false},
        ValidityCase{"DuplicateKey", "theme: dark\ntheme: dark\nhsize: 1\nstartup: False\nminimizeToTray: False", false},
        ValidityCase{"NoColon", "theme dark\nwsize: 1\nhsize: 1\nstartup: False\nminimizeToTray: False", false},
        ValidityCase{"BlankBeforeKey", " theme: dark\nwsize: 1\nhsize: 1\nstartup: False\nminimizeToTray: False", false},
        ValidityCase{"BlankBeforeColon", "theme : dark\nwsize: 1\nhsize: 1\nstartup: False\nminimizeToTray: False", false},
        ValidityCase{"KeyCase", "Theme: dark\nwsize: 1\nhsize: 1\nstartup: False\nminimizeToTray: False", false},
        ValidityCase{"UnknownKey", "colour: dark\nwsize: 1\nhsize: 1\nstartup: False\nminimizeToTray: False", false},
        ValidityCase{"BadTheme", "theme: blue\nwsize: 1\nhsize: 1\nstartup: False\nminimizeToTray: False", false},
        ValidityCase{"EmptyWidth", "theme: dark\nwsize: \nhsize: 1\nstartup: False\nminimizeToTray: False", false},
        ValidityCase{"Sign", "theme: dark\nwsize: +1\nhsize: 1\nstartup: False\nminimizeToTray: False", false},
        ValidityCase{"Negative", "theme: dark\nwsize: -1\nhsize: 1\nstartup: False\nminimizeToTray: False", false},
        ValidityCase{"Point", "theme: dark\nwsize: 1.5\nhsize: 1\nstartup: False\nminimizeToTray: False", false},
        ValidityCase{"BlankBetweenDigits", "theme: dark\nwsize: 1 5\nhsize: 1\nstartup: False\nminimizeToTray: False", false},
        ValidityCase{"LettersAfterDigits", "theme: dark\nwsize: 15px\nhsize: 1\nstartup: False\nminimizeToTray: False", false},
        ValidityCase{"BadBoolean", "theme: dark\nwsize: 1\nhsize: 1\nstartup: yes\nminimizeToTray: False", false},
        ValidityCase{"BinaryBytes", std::string("theme: dark\0\xff\xfe\nwsize: 1", 21), false},
        ValidityCase{"HugeLineNoBreaks", std::string(1 << 20, 'x'), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsText, DefaultAndSavedTextsAreExact) {
    EXPECT_EQ(store::defaultText(1366, 768),
              "theme: dark\nwsize: 1366\nhsize: 768\nstartup: False\nminimizeToTray: False");
    // Sizes are held as text, so 007 is written back with its zeros. Booleans are written as True
    // and False, whatever case a file had before.
    EXPECT_EQ(store::settingsText({store::Theme::light, "007", "600", true, false}),
              "theme: light\nwsize: 007\nhsize: 600\nstartup: True\nminimizeToTray: False");
    // Zero sizes count as valid, so even defaults made from a 0 x 0 screen would not be repaired
    // at the next start.
    EXPECT_TRUE(store::settingsValid(store::defaultText(0, 0)));
}

// Every reader of the settings goes through this one reading: words in any
// letter case, blanks trimmed, the later of two lines of a key.
TEST(SettingsReading, ReadsWordsInAnyCaseAndKeepsTheDigitsAsWritten) {
    const struct {
        const char* text;
        store::Settings expected;
    } cases[] = {
        {"theme: dark\nwsize: 1920\nhsize: 1080\nstartup: False\nminimizeToTray: False",
         {store::Theme::dark, "1920", "1080", false, false}},
        {"minimizeToTray:TRUE\r\nstartup:  tRuE \r\nhsize: 0720\r\nwsize: 007\r\ntheme: LIGHT",
         {store::Theme::light, "007", "0720", true, true}},
        {"theme: light\ntheme: dark:x\nwsize: 1\nhsize: 2\nstartup: yes", {store::Theme::dark, "1", "2", false, false}},
        {"", {store::Theme::dark, "", "", false, false}},
    };
    for (const auto& c : cases) {
        // The third text shows the lenient side: the second theme line wins, "dark:x" is cut to
        // dark, "yes" reads as false and the absent minimizeToTray is false. An empty text gives
        // the dark theme and empty sizes.
        EXPECT_EQ(store::parseSettings(c.text), c.expected) << c.text;
        // Writing and reading again must lose nothing, even for the empty sizes that settingsValid
        // would refuse.
        const store::Settings roundTrip = store::parseSettings(store::settingsText(c.expected));
        EXPECT_EQ(roundTrip, c.expected) << c.text;
    }
}

// The key ends at the first colon and the value at the second, so "wsize: 800:600" gives 800. Both
// are trimmed, including a carriage return left over from the line break. Without a colon the
// whole line is the key and the value is empty.
TEST(LineSplit, TakesKeyAndValueByTheFirstTwoColons) {
    const struct {
        const char* line;
        const char* key;
        const char* value;
    } cases[] = {
        {"wsize: 800:600", "wsize", "800"}, {"  theme :  light \r", "theme", "light"},
        {"startup:", "startup", ""},        {"no colon", "no colon", ""},
        {":x", "", "x"},
    };
    for (const auto& c : cases) {
        const store::KeyValue kv = store::lineKeyValue(c.line);
        EXPECT_EQ(kv.key, c.key) << c.line;
        EXPECT_EQ(kv.value, c.value) << c.line;
    }
}

// GoogleTest builds a new fixture object for each test, so every test gets its own DataDir and no
// files are handed from one to the next.
class StartupPass : public ::testing::Test {
protected:
    DataDir dir;
    const std::string settings = "data/src/settings.txt";
    const std::string profile = "data/src/profile.txt";
    // The blank after each colon counts: the repair test below expects a profile without them to
    // be replaced by this text.
    const std::string emptyProfile = "points: \nmaskparams: ";
};

TEST_F(StartupPass, CreatesMissingFilesWithDefaults) {
    const store::StartupFiles files = store::validateFiles(1024, 600);
    EXPECT_EQ(readFile(settings), store::defaultText(1024, 600));
    EXPECT_EQ(readFile(profile), emptyProfile);
    // When nothing was saved, the settings in force are the defaults themselves.
    EXPECT_EQ(files.defaults, store::defaultSettings(1024, 600));
    EXPECT_EQ(files.settings, store::defaultSettings(1024, 600));
}

TEST_F(StartupPass, LeavesAValidFileByteForByteAndReturnsItsValues) {
    // The odd order, letter case, blanks and CRLF breaks would all vanish if the file were parsed
    // and written anew, so comparing the bytes shows it was left alone.
    const std::string text = "minimizeToTray:TRUE\r\nstartup:   true \r\nhsize: 9\r\nwsize: 8\r\ntheme: Light\r\n";
    writeFile(settings, text);
    writeFile(profile, emptyProfile);
    // A screen of 1 x 1 makes defaults that differ from the 8 and 9 in the file, so the values
    // returned can only come from the file.
    const store::StartupFiles files = store::validateFiles(1, 1);
    EXPECT_EQ(readFile(settings), text);
    EXPECT_EQ(files.settings.theme, store::Theme::light);
    EXPECT_EQ(files.settings.width, "8");
    EXPECT_EQ(files.settings.height, "9");
    EXPECT_TRUE(files.settings.startup);
    EXPECT_TRUE(files.settings.minimizeToTray);
}

// The cases cover all four combinations of a kept and a repaired file, so damage in one must not
// cause the other to be rewritten.
TEST_F(StartupPass, RepairsEachFileIndependently) {
    const struct {
        std::string settingsText;
        std::string profileText;
        bool settingsRepaired;
        bool profileRepaired;
    } cases[] = {
        {validText, emptyProfile, false, false},
        {validText, "points:\nmaskparams:", false, true},
        {"theme: dark\ntheme: dark\nhsize: 1\nstartup: False\nminimizeToTray: False", emptyProfile, true, false},
        {std::string("\x00\x01\x02", 3), "garbage", true, true},
    };
    for (const auto& c : cases) {
        writeFile(settings, c.settingsText);
        writeFile(profile, c.profileText);
        const store::StartupFiles files = store::validateFiles(640, 480);
        EXPECT_EQ(readFile(settings), c.settingsRepaired ? store::defaultText(640, 480) : c.settingsText);
        EXPECT_EQ(readFile(profile), c.profileRepaired ? emptyProfile : c.profileText);
        // The returned settings must match the repaired file, not what was read before the repair.
        if (c.settingsRepaired) EXPECT_EQ(files.settings, store::defaultSettings(640, 480));
    }
}

TEST_F(StartupPass, UnwritableDataFolderFailsNamingTheFile) {
    // The folder has to go first, because a file cannot take its name while it exists. With a
    // plain file there, nothing below data/src can be created.
    std::filesystem::remove_all("data/src");
    writeFile("data/src", "a file where the folder should be");
    const std::string failure = failureOf([] { store::validateFiles(640, 480); });
    EXPECT_NE(failure.find("data/src/profile.txt"), std::string::npos) << failure;
}

TEST_F(StartupPass, AnUnreadableProfileIsReportedBeforeAnythingIsWritten) {
    // A folder under the profile's name exists but cannot be read as a file. The settings file is
    // missing at this point and would normally be created, so its absence afterwards shows that
    // the profile is read before any default is written.
    std::filesystem::create_directory(profile);
    const std::string failure = failureOf([] { store::validateFiles(640, 480); });
    EXPECT_NE(failure.find(profile), std::string::npos) << failure;
    EXPECT_FALSE(fileExists(settings));
}

// getRes does not ask for a valid file: two size lines are enough. Rewriting the file between
// calls would expose a remembered result. 2147483647 is the largest 32-bit int and must still
// pass.
TEST_F(StartupPass, GetResReadsTheFileAfresh) {
    const struct {
        const char* text;
        int width;
        int height;
    } cases[] = {
        {"wsize: 800:600\nhsize: 007", 800, 7},
        {"hsize: 0\nwsize: 2147483647", 2147483647, 0},
        {"theme: dark\r\nwsize: 1280 \r\nhsize:720", 1280, 720},
    };
    for (const auto& c : cases) {
        writeFile(settings, c.text);
        const store::Resolution res = store::getRes();
        EXPECT_EQ(res.width, c.width) << c.text;
        EXPECT_EQ(res.height, c.height) << c.text;
    }
}

// 2147483648 is one more than an int holds, and the 23-digit number is beyond 64 bits too, so a
// wider type alone would not be enough to catch it. A missing key and a fraction get messages of
// their own.
TEST_F(StartupPass, GetResFailsWithADescriptionInsteadOfWrapping) {
    const struct {
        const char* text;
        const char* mentions;
    } cases[] = {
        {"wsize: 2147483648\nhsize: 1", "too large"},
        {"wsize: 99999999999999999999999\nhsize: 1", "too large"},
        {"hsize: 1", "no wsize"},
        {"wsize: 1\nhsize: 1.5", "not a whole number"},
    };
    for (const auto& c : cases) {
        writeFile(settings, c.text);
        const std::string failure = failureOf([] { store::getRes(); });
        EXPECT_NE(failure.find(c.mentions), std::string::npos) << c.text << ": " << failure;
    }
    // A missing file must fail as well, rather than yield a size of zero.
    std::filesystem::remove(settings);
    EXPECT_THROW(store::getRes(), base::Failure);
}

}  // namespace
