// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QSettings>
#include <cstdio>
#include <random>
#include <set>

#include "store/conf_file.h"
#include "store/setting_table.h"
#include "store/settings.h"
#include "store/textfile.h"
#include "support/data_dir.h"

namespace {

// Gives the test tables below an empty optional that already has its type, so `none()` can stand
// beside plain strings in their rows.
std::optional<std::string> none() { return std::nullopt; }

// There is no newline after the last line. The test that uses this text compares bytes, so a
// writer that adds one, reorders the keys or writes `true` for `True` fails it.
const std::string fiveLines = "theme: light\nwsize: 1280\nhsize: 720\nstartup: True\nminimizeToTray: False";

TEST(SettingTable, EveryKeyOnceAndEveryDefaultPassesItsOwnRule) {
    std::set<std::string> keys, widgets;
    for (const store::SettingEntry& entry : store::settingEntries()) {
        // `insert` reports false in `second` when the key is already in the set, so a duplicate
        // fails at its second entry and is named in the message.
        EXPECT_TRUE(keys.insert(entry.key).second) << entry.key;
        EXPECT_TRUE(widgets.insert(entry.widgetName).second) << entry.widgetName;
        // An entry may come without a default, and then there is nothing to hold against its rule.
        if (entry.defaultWord) EXPECT_TRUE(entry.valid(entry.defaultWord)) << entry.key;
        for (const std::string& word : entry.words) EXPECT_TRUE(entry.valid(word)) << entry.key;
    }
    // `ASSERT`-like precision matters here: the text file has five lines, so an entry added to it
    // must change this number and `fiveLines` together.
    EXPECT_EQ(store::entriesOf(store::SettingFile::text).size(), 5u);
}

TEST(ConfText, SaysInOneLineWhatIsWrong) {
    // Numbers are tried on both sides of their limits: 0, 100's neighbour 101 and -1 for
    // steadiness, and 0, 333 and 334 for exposure. Empty text and an unknown section such as
    // [later] are no problem. The oversized text is nothing but newlines, so its size alone can be
    // what is wrong. In the last row \xc9 opens a two-byte UTF-8 sequence that the c after it
    // cannot complete; that c is written \x63 because the compiler would otherwise read it as a
    // further digit of the escape.
    const struct {
        std::string text;
        std::optional<std::string> problem;
    } cases[] = {
        {"", none()},
        {"[pointer]\nsteadiness=40\n", none()},
        {"[screen]\nname=HDMI-1\n[camera]\npath=/dev/v4l/by-id/usb-cam-video-index0\n", none()},
        {"[pointer]\nsteadiness=0\n[later]\nchoice=kept\n", none()},
        {"[pointer]\nsteadiness=abc\n", "the value \"abc\" of 'pointer/steadiness' is not a whole number from 0 to 100"},
        {"[pointer]\nsteadiness=101\n", "the value \"101\" of 'pointer/steadiness' is not a whole number from 0 to 100"},
        {"[pointer]\nsteadiness=-1\n", "the value \"-1\" of 'pointer/steadiness' is not a whole number from 0 to 100"},
        {"[camera]\nexposure=333\n", none()},
        {"[camera]\nexposure=0\n", "the value \"0\" of 'camera/exposure' is not a whole number from 1 to 333"},
        {"[camera]\nexposure=334\n", "the value \"334\" of 'camera/exposure' is not a whole number from 1 to 333"},
        {"[camera]\nexposure=-5\n", "the value \"-5\" of 'camera/exposure' is not a whole number from 1 to 333"},
        {std::string(store::maxDataFileSize + 1, '\n'), "the file is larger than 64 KB"},
        {"[pointer]\nsteadiness 40\n", "line 2 is not a [section], a key=value line or a ';' comment"},
        {"[edges]\nleft=hover\nright=right-click\ntop=Double-Click\nbottom=middle-click\n", none()},
        {"[edges]\nbottom=none\n", none()},
        {"[edges]\ntop=triple-click\n",
         "the value \"triple-click\" of 'edges/top' is not none, hover, right-click, middle-click or double-click"},
        {"[screen]\nname=\xc9\x63ran-1\n", "line 2 is not UTF-8 text"},
    };
    // The text is cut to 80 characters because the oversized row would otherwise print more than
    // 64 KB of newlines when it fails.
    for (const auto& c : cases) EXPECT_EQ(store::confProblem(c.text), c.problem) << c.text.substr(0, 80);
}

class ConfFile : public ::testing::Test {
protected:
    // As a member of the fixture it is built anew for each test and destroyed after it. Tests that
    // expect no conf file at their start depend on that.
    DataDir dir;
    // Moves the settings kept in the conf file off their defaults and leaves the others as
    // `defaultSettings(1280, 720)` gives them. Reading the conf file on top of those same defaults
    // must therefore give an equal object.
    store::Settings chosen() {
        store::Settings settings = store::defaultSettings(1280, 720);
        settings.screen = "DUMMY1";
        settings.camera = "/dev/v4l/by-id/usb-cam-video-index0";
        settings.steadiness = 35;
        // The order is left, right, top, bottom. Each edge has a different action, so two edges
        // mixed up in writing alone or in reading alone make the comparison fail.
        settings.edges = {store::EdgeAction::hover, store::EdgeAction::rightClick, store::EdgeAction::doubleClick,
                          store::EdgeAction::middleClick};
        settings.exposure = 60;
        return settings;
    }
};

TEST_F(ConfFile, IsMadeOnlyOnceAChoiceDiffersFromTheDefault) {
    store::validateFiles(1280, 720);
    store::writeSettings(store::defaultSettings(1280, 720));
    EXPECT_FALSE(fileExists(store::confPath()));

    store::writeSettings(chosen());
    ASSERT_TRUE(fileExists(store::confPath()));
    // The argument supplies whatever the file does not hold; the values found in the file replace
    // the rest.
    EXPECT_EQ(store::readConf(store::defaultSettings(1280, 720)), chosen());
    EXPECT_EQ(store::validateFiles(1280, 720).settings, chosen());

    // Back at the defaults, the file holds nothing but stays.
    store::writeSettings(store::defaultSettings(1280, 720));
    // A file without values gives back the settings passed in, here made with 0 by 0 so that they
    // differ from the ones just saved.
    EXPECT_EQ(store::readConf(store::defaultSettings(0, 0)), store::defaultSettings(0, 0));
    // A setting back at its default loses its key; it is not written out as `steadiness=0`.
    EXPECT_EQ(readFile(store::confPath()).find("steadiness"), std::string::npos);
}

TEST_F(ConfFile, TheSettingsFileStaysTheFiveLinesWhateverIsChosen) {
    writeFile(store::settingsPath(), fiveLines);
    // The five values come from the text and the others from `chosen()`, so the save has something
    // for both files.
    store::Settings settings = store::parseSettings(fiveLines, chosen());
    store::writeSettings(settings);
    EXPECT_EQ(readFile(store::settingsPath()), fiveLines);
    // Neither file is enough alone: the conf file is read first and the five lines are then laid
    // over it.
    EXPECT_EQ(store::parseSettings(readFile(store::settingsPath()), store::readConf()), settings);
}

TEST_F(ConfFile, ABrokenFileIsSetAsideAndKeepsItsGoodValues) {
    const std::string broken = "[screen]\nname=DUMMY1\n[pointer]\nsteadiness=loud\n";
    writeFile(store::confPath(), broken);
    const store::StartupFiles files = store::validateFiles(1280, 720);
    // An `ASSERT`, because the lines below index the first repair and an empty list must end the
    // test here.
    ASSERT_EQ(files.repairs.size(), 1u);
    EXPECT_EQ(files.repairs[0].file, store::confPath());
    EXPECT_EQ(files.repairs[0].problem,
              "the value \"loud\" of 'pointer/steadiness' is not a whole number from 0 to 100");
    EXPECT_EQ(files.repairs[0].backup, store::confPath() + ".bak");
    EXPECT_EQ(readFile(store::confPath() + ".bak"), broken);
    EXPECT_EQ(files.settings.screen, "DUMMY1");
    // The bad word falls back to the default, 0, while the good screen name above it survives.
    EXPECT_EQ(files.settings.steadiness, 0);
    // An empty optional means no problem, so this checks that the file left in place of the broken
    // one passes.
    EXPECT_FALSE(store::confProblem(readFile(store::confPath())));
}

TEST_F(ConfFile, AGoodFileAndAMissingOneAreLeftAlone) {
    EXPECT_TRUE(store::validateFiles(1280, 720).repairs.empty());
    EXPECT_FALSE(fileExists(store::confPath()));
    const std::string good = "[pointer]\nsteadiness=20\n";
    writeFile(store::confPath(), good);
    const store::StartupFiles files = store::validateFiles(1280, 720);
    EXPECT_TRUE(files.repairs.empty());
    EXPECT_EQ(files.settings.steadiness, 20);
    EXPECT_EQ(readFile(store::confPath()), good);
}

// The seed is fixed and the standard defines the sequence of `mt19937`, so each run gets the same
// bytes and a failure can be repeated.
std::string randomBytes(std::size_t count) {
    std::mt19937 generator(26);
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>(generator() & 0xFF);
    return bytes;
}

// A file that cannot be read at all is repaired as one with a bad value is:
// its bytes kept as the backup, the problem named, and the values read before
// the problem kept.
TEST_F(ConfFile, AFileThatCannotBeReadIsSetAsideAndRepaired) {
    const struct {
        const char* name;
        std::string text;
        std::optional<std::string> problem;  // none: any problem will do
        std::string screenKept;
    } cases[] = {
        {"3,000 random bytes", randomBytes(3000), none(), ""},
        {"a line without '='", "[screen]\nname=DUMMY1\n[pointer]\nsteadiness 40\n",
         "line 4 is not a [section], a key=value line or a ';' comment", "DUMMY1"},
        {"a '#' comment", "[screen]\nname=DUMMY1\n# the left one\n",
         "line 3 is not a [section], a key=value line or a ';' comment", "DUMMY1"},
        {"an unclosed section", "[screen\nname=DUMMY1\n", "line 1 opens a section with '[' but has no ']'", ""},
        {"Latin-1 text", "[camera]\npath=/dev/v4l/by-id/usb-Cam\xe9ra-video-index0\n", "line 2 is not UTF-8 text",
         ""},
    };
    // The cases share one data directory, so each round writes over the conf file and the backup
    // of the one before. The backup check therefore also fails if an old backup is left standing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(store::confPath(), c.text);
        const store::StartupFiles files = store::validateFiles(1280, 720);
        ASSERT_EQ(files.repairs.size(), 1u);
        EXPECT_EQ(files.repairs[0].file, store::confPath());
        if (c.problem) EXPECT_EQ(files.repairs[0].problem, *c.problem);
        EXPECT_FALSE(files.repairs[0].problem.empty());
        EXPECT_EQ(readFile(store::confPath() + ".bak"), c.text);
        EXPECT_EQ(files.settings.screen, c.screenKept);
        EXPECT_FALSE(store::confProblem(readFile(store::confPath())));
        EXPECT_TRUE(store::validateFiles(1280, 720).repairs.empty()) << "the repaired file passes";
    }
}

// Non-ASCII names written by hand are read as the UTF-8 they are, written
// back as UTF-8, and QSettings reading in UTF-8 agrees; a file an earlier
// version wrote through QSettings in Latin-1 reads the same.
TEST_F(ConfFile, NamesAreReadAndWrittenAsUtf8) {
    // The letters c here and e in the camera's path are written \x63 and \x65 because they are hex
    // digits and would otherwise be taken into the escape before them.
    const std::string screen = "\xc3\x89\x63ran-1";
    const std::string camera = "/dev/v4l/by-id/usb-Cam\xc3\xa9ra_Int\xc3\xa9gr\xc3\xa9\x65-video-index0";
    writeFile(store::confPath(), "[screen]\nname=" + screen + "\n[camera]\npath=" + camera + "\n");
    const store::StartupFiles files = store::validateFiles(1280, 720);
    EXPECT_TRUE(files.repairs.empty());
    EXPECT_EQ(files.settings.screen, screen);
    EXPECT_EQ(files.settings.camera, camera);

    store::Settings changed = files.settings;
    changed.steadiness = 30;
    store::writeSettings(changed);
    EXPECT_NE(readFile(store::confPath()).find("name=" + screen + "\n"), std::string::npos);
    QSettings utf8(QString::fromStdString(store::confPath()), QSettings::IniFormat);
    // Has to come before the first value is read. Without a codec Qt 5 takes each byte above 0x7F
    // as one Latin-1 character, and the two bytes of É would come out as two letters.
    utf8.setIniCodec("UTF-8");
    EXPECT_EQ(utf8.value("screen/name").toString(), QString::fromUtf8("\u00c9cran-1"));
    EXPECT_EQ(utf8.value("camera/path").toString().toStdString(), camera);

    // The UTF-8 file has to go first, so that what is read at the end comes from the `QSettings`
    // written below.
    std::remove(store::confPath().c_str());
    {
        // The block matters: `QSettings` writes its pending values when it is destroyed, and the
        // file must be on disk before `readConf` looks for it.
        QSettings latin1(QString::fromStdString(store::confPath()), QSettings::IniFormat);
        latin1.setValue("screen/name", QString::fromUtf8("\u00c9cran-1"));
        latin1.setValue("camera/path", QString::fromStdString(camera));
    }
    EXPECT_EQ(store::readConf().screen, screen);
    EXPECT_EQ(store::readConf().camera, camera);
}

// The user's comments, blank lines and keys of a newer version outlive a
// save; only the program's own keys change.
TEST_F(ConfFile, ASaveKeepsEveryLineTheUserWrote) {
    const std::string before =
        "; camera on the shelf, see notes.txt\n[camera]\npath=/dev/video2\n\n[later]\nchoice=kept\n";
    writeFile(store::confPath(), before);
    store::Settings settings = store::validateFiles(1280, 720).settings;
    settings.steadiness = 40;
    EXPECT_EQ(store::writeSettings(settings), std::nullopt);
    // The file had no [pointer] section, so one is added at the end after a blank line, and what
    // stood before it is unchanged byte for byte.
    EXPECT_EQ(readFile(store::confPath()), before + "\n[pointer]\nsteadiness=40\n");
    EXPECT_FALSE(fileExists(store::confPath() + ".bak"));
}

// The camera view keeps its exposure without a word to settings.txt, which
// stays exactly as the user wrote it, letter case and all.
TEST_F(ConfFile, TheExposureIsKeptInCorvanaConfAlone) {
    const std::string userLines = "theme: DARK\nwsize: 1280\nhsize: 720\nstartup: true\nminimizeToTray: False";
    writeFile(store::settingsPath(), userLines);
    writeFile(store::confPath(), "; mine\n[camera]\npath=/dev/video2\n");
    store::Settings settings = store::validateFiles(1280, 720).settings;
    settings.exposure = 42;
    EXPECT_EQ(store::writeConf(settings), std::nullopt);
    EXPECT_EQ(readFile(store::settingsPath()), userLines);
    // Here the section exists already, so the new key goes in after its last line, with no second
    // [camera] heading.
    EXPECT_EQ(readFile(store::confPath()), "; mine\n[camera]\npath=/dev/video2\nexposure=42\n");
    EXPECT_EQ(store::validateFiles(1280, 720).settings.exposure, 42);
}

// A file that became unreadable after start-up (edited while the program
// ran) is not silently rewritten: its text is set aside and that is said.
TEST_F(ConfFile, ASaveOverAnUnreadableFileSetsItsTextAsideFirst) {
    // Start-up finds nothing to repair, since the file does not exist yet. The bad line arrives
    // afterwards, so the save itself has to notice it.
    store::validateFiles(1280, 720);
    const std::string edited = "; mine\n[screen]\nname DUMMY1\n";
    writeFile(store::confPath(), edited);
    const std::optional<store::Repair> setAside = store::writeSettings(chosen());
    ASSERT_TRUE(setAside);
    EXPECT_EQ(setAside->file, store::confPath());
    EXPECT_EQ(setAside->problem, "line 3 is not a [section], a key=value line or a ';' comment");
    EXPECT_EQ(setAside->backup, store::confPath() + ".bak");
    EXPECT_EQ(readFile(store::confPath() + ".bak"), edited);
    // The save still goes through once the old text is set aside, and the new file holds the full
    // choice.
    EXPECT_EQ(store::readConf(store::defaultSettings(1280, 720)), chosen());
}

// Only the edges given an action are written, in the words the file takes;
// a word in other letter case reads the same.
TEST_F(ConfFile, EdgeActionsAreKeptUnderEdges) {
    store::Settings settings = store::defaultSettings(1280, 720);
    settings.edges.right = store::EdgeAction::rightClick;
    settings.edges.top = store::EdgeAction::doubleClick;
    store::writeSettings(settings);
    // Left and bottom have no action and so get no key.
    EXPECT_EQ(readFile(store::confPath()), "[edges]\nright=right-click\ntop=double-click\n");

    writeFile(store::confPath(), "[edges]\nleft=HOVER\nbottom=Middle-Click\n");
    // The file was replaced by hand, so right and top, saved a moment ago, must read as none
    // again.
    const store::EdgeActions read = store::readConf().edges;
    EXPECT_EQ(read.left, store::EdgeAction::hover);
    EXPECT_EQ(read.right, store::EdgeAction::none);
    EXPECT_EQ(read.top, store::EdgeAction::none);
    EXPECT_EQ(read.bottom, store::EdgeAction::middleClick);
}

}  // namespace
