// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "store/conf_file.h"
#include "store/setting_table.h"
#include "store/settings.h"
#include "store/textfile.h"
#include "support/data_dir.h"

namespace {

std::optional<std::string> none() { return std::nullopt; }

const std::string fiveLines = "theme: light\nwsize: 1280\nhsize: 720\nstartup: True\nminimizeToTray: False";

TEST(SettingTable, EveryKeyOnceAndEveryDefaultPassesItsOwnRule) {
    std::set<std::string> keys, widgets;
    for (const store::SettingEntry& entry : store::settingEntries()) {
        EXPECT_TRUE(keys.insert(entry.key).second) << entry.key;
        EXPECT_TRUE(widgets.insert(entry.widgetName).second) << entry.widgetName;
        if (entry.defaultWord) EXPECT_TRUE(entry.valid(entry.defaultWord)) << entry.key;
        for (const std::string& word : entry.words) EXPECT_TRUE(entry.valid(word)) << entry.key;
    }
    EXPECT_EQ(store::entriesOf(store::SettingFile::text).size(), 5u);
}

TEST(ConfText, SaysInOneLineWhatIsWrong) {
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
        {std::string(store::maxDataFileSize + 1, '\n'), "the file is larger than 64 KB"},
    };
    for (const auto& c : cases) EXPECT_EQ(store::confProblem(c.text), c.problem) << c.text.substr(0, 80);
}

class ConfFile : public ::testing::Test {
protected:
    DataDir dir;
    store::Settings chosen() {
        store::Settings settings = store::defaultSettings(1280, 720);
        settings.screen = "DUMMY1";
        settings.camera = "/dev/v4l/by-id/usb-cam-video-index0";
        settings.steadiness = 35;
        return settings;
    }
};

TEST_F(ConfFile, IsMadeOnlyOnceAChoiceDiffersFromTheDefault) {
    store::validateFiles(1280, 720);
    store::writeSettings(store::defaultSettings(1280, 720));
    EXPECT_FALSE(fileExists(store::confPath()));

    store::writeSettings(chosen());
    ASSERT_TRUE(fileExists(store::confPath()));
    EXPECT_EQ(store::readConf(store::defaultSettings(1280, 720)), chosen());
    EXPECT_EQ(store::validateFiles(1280, 720).settings, chosen());

    // Back at the defaults, the file holds nothing but stays.
    store::writeSettings(store::defaultSettings(1280, 720));
    EXPECT_EQ(store::readConf(store::defaultSettings(0, 0)), store::defaultSettings(0, 0));
    EXPECT_EQ(readFile(store::confPath()).find("steadiness"), std::string::npos);
}

TEST_F(ConfFile, TheSettingsFileStaysTheFiveLinesWhateverIsChosen) {
    writeFile(store::settingsPath(), fiveLines);
    store::Settings settings = store::parseSettings(fiveLines, chosen());
    store::writeSettings(settings);
    EXPECT_EQ(readFile(store::settingsPath()), fiveLines);
    EXPECT_EQ(store::parseSettings(readFile(store::settingsPath()), store::readConf()), settings);
}

TEST_F(ConfFile, ABrokenFileIsSetAsideAndKeepsItsGoodValues) {
    const std::string broken = "[screen]\nname=DUMMY1\n[pointer]\nsteadiness=loud\n";
    writeFile(store::confPath(), broken);
    const store::StartupFiles files = store::validateFiles(1280, 720);
    ASSERT_EQ(files.repairs.size(), 1u);
    EXPECT_EQ(files.repairs[0].file, store::confPath());
    EXPECT_EQ(files.repairs[0].problem,
              "the value \"loud\" of 'pointer/steadiness' is not a whole number from 0 to 100");
    EXPECT_EQ(files.repairs[0].backup, store::confPath() + ".bak");
    EXPECT_EQ(readFile(store::confPath() + ".bak"), broken);
    EXPECT_EQ(files.settings.screen, "DUMMY1");
    EXPECT_EQ(files.settings.steadiness, 0);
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

}  // namespace
