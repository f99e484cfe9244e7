// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

#include "store/profile.h"
#include "store/settings.h"
#include "store/textfile.h"
#include "support/data_dir.h"
#include "support/failure_of.h"

namespace fs = std::filesystem;

namespace {

// Covers what start-up does with the settings and profile files. The first tests take a text alone
// and check the one-line diagnosis; the rest put real files in place and run validateFiles on
// them. It leaves valid files as they are, creates missing or empty ones, and replaces broken ones
// after keeping their old text in a file ending in .bak, with one entry returned for each repair.
// A data file that is not a regular file makes it fail instead. The two texts here are valid, so a
// test can break one file and keep the other out of the result.
const std::string validSettings = "theme: dark\nwsize: 1920\nhsize: 1080\nstartup: False\nminimizeToTray: False";
const std::string validProfile = "points: [[1, 2], [3, 4], [5, 6], [7, 8]]\nmaskparams: [array([0, 0, 0]), array([9, 9, 9])]";

std::optional<std::string> none() { return std::nullopt; }

TEST(Diagnosis, SaysInOneLineWhatIsWrongWithASettingsText) {
    const struct {
        std::string text;
        std::optional<std::string> problem;
    } cases[] = {
        {validSettings, none()},
        {validSettings + "\n", none()},
        {validSettings + "\n\n", "line 6 is empty"},
        {"theme: dark\nhsize: 1\nstartup: False\nminimizeToTray: False", "the key 'wsize' is missing"},
        {"theme: dark\n  \nwsize: 1\nhsize: 1\nstartup: False", "line 2 holds only blanks"},
        {"theme dark\nwsize: 1\nhsize: 1\nstartup: False\nminimizeToTray: False", "line 1 has no colon"},
        {"Theme: dark\nwsize: 1\nhsize: 1\nstartup: False\nminimizeToTray: False",
         "line 1 begins with \"Theme\", which is not one of the five keys"},
        {"theme: dark\ntheme: dark\nhsize: 1\nstartup: False\nminimizeToTray: False",
         "the key 'theme' appears more than once"},
        {"theme: blue\nwsize: 1\nhsize: 1\nstartup: False\nminimizeToTray: False",
         "the value \"blue\" of 'theme' is not dark or light"},
        {"theme: dark\nwsize: 1.5\nhsize: 1\nstartup: False\nminimizeToTray: False",
         "the value \"1.5\" of 'wsize' is not a whole number of pixels"},
        {"theme: dark\nwsize: 1\nhsize: 1\nstartup: yes\nminimizeToTray: False",
         "the value \"yes\" of 'startup' is not true or false"},
        {"", "the key 'theme' is missing"},
        {std::string(store::maxDataFileSize + 1, '\n'), "the file is larger than 64 KB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(store::settingsProblem(c.text), c.problem) << c.text.substr(0, 80);
        // The yes-or-no check and the diagnosis must agree: a text is valid exactly when no
        // problem is named.
        EXPECT_EQ(store::settingsValid(c.text), !c.problem) << c.text.substr(0, 80);
    }
}

TEST(Diagnosis, SaysInOneLineWhatIsWrongWithAProfileText) {
    // An empty line is reported before a wrong number of lines: the third row has three lines, but
    // the message names the empty one. As with the settings, the size is looked at before anything
    // else.
    const struct {
        std::string text;
        std::optional<std::string> problem;
    } cases[] = {
        {validProfile, none()},
        {"points: \nmaskparams: ", none()},
        {"points: \nmaskparams: \n\n", "line 3 is empty"},
        {"points: \nmaskparams: \npoints: ", "the file has 3 lines instead of 2"},
        {"points: ", "the file has 1 line instead of 2"},
        {"points:\nmaskparams:", "line 1 holds neither \"points: \" nor \"maskparams: \""},
        {"\npoints: ", "line 1 is empty"},
        {"points: " + std::string(store::maxDataFileSize, '1') + "\nmaskparams: ", "the file is larger than 64 KB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(store::profileProblem(c.text), c.problem) << c.text.substr(0, 80);
        EXPECT_EQ(store::profileValid(c.text), !c.problem) << c.text.substr(0, 80);
    }
}

class Repair : public ::testing::Test {
protected:
    // Must stay the first member. Members are built in the order they are declared, so the data
    // folder is set up before the two paths are asked for, and it is taken down after them.
    DataDir dir;
    const std::string settings = store::settingsPath();
    const std::string profile = store::profilePath();
};

// The repaired text is what it always was; only the old text now survives
// beside it, and the caller learns what was wrong and where the text went.
TEST_F(Repair, KeepsTheOldTextBesideTheRepairedFile) {
    // Repairs are compared by position, so the "both" row also fixes their order, with the profile
    // before the settings. The "huge" row is 1,048,576 bytes, far over the limit, and its backup
    // must still hold all of it.
    const struct {
        const char* name;
        std::string settingsText;
        std::string profileText;
        std::vector<store::Repair> repairs;
    } cases[] = {
        {"settings", validSettings + "\n\n", validProfile,
         {{settings, "line 6 is empty", settings + ".bak"}}},
        {"profile", validSettings, validProfile + "\n\n",
         {{profile, "line 3 is empty", profile + ".bak"}}},
        {"both", "theme: dark", "points: ", {{profile, "the file has 1 line instead of 2", profile + ".bak"},
                                            {settings, "the key 'wsize' is missing", settings + ".bak"}}},
        {"huge", std::string(1 << 20, '\n'), validProfile,
         {{settings, "the file is larger than 64 KB", settings + ".bak"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Older backups are put in place first, so that a repair which kept them, or wrote beside
        // them, would fail the comparison of the backup's text.
        writeFile(settings + ".bak", "an older backup");
        writeFile(profile + ".bak", "an older backup");
        writeFile(settings, c.settingsText);
        writeFile(profile, c.profileText);
        const store::StartupFiles files = store::validateFiles(800, 600);
        // Stops the test on a wrong count, since the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(files.repairs.size(), c.repairs.size());
        for (size_t i = 0; i < c.repairs.size(); ++i) {
            EXPECT_EQ(files.repairs[i].file, c.repairs[i].file);
            EXPECT_EQ(files.repairs[i].problem, c.repairs[i].problem);
            EXPECT_EQ(files.repairs[i].backup, c.repairs[i].backup);
            const bool isSettings = c.repairs[i].file == settings;
            EXPECT_EQ(readFile(c.repairs[i].backup), isSettings ? c.settingsText : c.profileText);
            EXPECT_EQ(readFile(c.repairs[i].file),
                      isSettings ? store::defaultText(800, 600) : store::emptyProfile());
        }
    }
}

TEST_F(Repair, AMissingOrEmptyFileIsCreatedWithoutABackup) {
    // The word "missing" is only a marker and is never written: in that round both files are
    // absent. In the other round they exist with no bytes in them.
    for (const std::string& text : {std::string("missing"), std::string()}) {
        fs::remove(settings);
        fs::remove(profile);
        if (text.empty()) {
            writeFile(settings, "");
            writeFile(profile, "");
        }
        const store::StartupFiles files = store::validateFiles(800, 600);
        EXPECT_TRUE(files.repairs.empty());
        EXPECT_FALSE(fileExists(settings + ".bak"));
        EXPECT_FALSE(fileExists(profile + ".bak"));
        EXPECT_EQ(readFile(settings), store::defaultText(800, 600));
    }
}

TEST_F(Repair, AValidFileIsNeitherTouchedNorBackedUp) {
    writeFile(settings, validSettings);
    writeFile(profile, validProfile);
    EXPECT_TRUE(store::validateFiles(800, 600).repairs.empty());
    EXPECT_EQ(readFile(settings), validSettings);
    EXPECT_EQ(readFile(profile), validProfile);
    EXPECT_FALSE(fileExists(settings + ".bak"));
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no fixed order, so the names are sorted to make
    // the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

// Where the file system cannot make anonymous temporary files, a save goes
// through a named one (the file name, a dot and six letters), and a kill
// part way leaves it behind. The next start clears those of the program's own
// saves and nothing else.
TEST_F(Repair, StartUpRemovesTheTemporaryFilesOfKilledSaves) {
    writeFile(settings, validSettings);
    writeFile(profile, validProfile);
    for (const char* name : {"settings.txt.qWeRtY", "profile.txt.AbCdEf"}) writeFile("data/src/" + std::string(name), "half");
    // Near misses, each wrong in one way: another file's name, three letters, a hyphen among the
    // six characters, seven letters and five letters.
    const std::vector<std::string> kept = {"notes.txt.AbCdEf", "settings.txt.bak", "settings.txt.ab-cde",
                                           "settings.txt.AbCdEfG", "profile.txt.AbCde"};
    for (const std::string& name : kept) writeFile("data/src/" + name, "not ours");
    const size_t before = namesIn("data/src").size();

    store::validateFiles(800, 600);
    // Counting all the names also catches a file that start-up adds, such as an unwanted backup,
    // which checking the kept names one by one would not show.
    EXPECT_EQ(namesIn("data/src").size(), before - 2) << "the two leftovers were not both removed";
    for (const std::string& name : kept) EXPECT_TRUE(fileExists("data/src/" + name)) << name;
    EXPECT_EQ(readFile(settings), validSettings);
    EXPECT_EQ(readFile(profile), validProfile);
}

// A data file kept as a link into a folder of the user's own (a dotfiles
// folder): the repair writes through the link, and the backup is a file of
// its own holding the old bytes, even where an older backup was itself such
// a link.
TEST_F(Repair, ALinkedFileStaysALinkAndItsOldTextIsCopiedAside) {
    const struct {
        const char* name;
        bool isSettings;
        std::string oldText;
        bool oldBackupIsALink;
    } cases[] = {
        {"settings", true, validSettings + "\n\n", false},
        {"profile", false, "points: ", false},
        {"settings with a linked old backup", true, "theme: dark", true},
        {"profile with a linked old backup", false, validProfile + "\n\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string link = c.isSettings ? settings : profile;
        // The path is made absolute because a relative link target is looked up from the folder
        // the link is in, not from the current folder.
        const std::string target = fs::absolute("dotfiles/" + fs::path(link).filename().string()).string();
        fs::remove_all("dotfiles");
        fs::remove(settings + ".bak");
        fs::remove(profile + ".bak");
        // The folder is made again before the data files are written, because a link from an
        // earlier row may still point into it.
        fs::create_directory("dotfiles");
        writeFile(settings, validSettings);
        writeFile(profile, validProfile);
        // Removing a link takes away the link and not its target, so this clears the way for the
        // new one whatever the last row left here.
        fs::remove(link);
        writeFile(target, c.oldText);
        fs::create_symlink(target, link);
        // This old backup leads to the very file being repaired. Written through the link, the old
        // text and the repaired text would end up in the same file.
        if (c.oldBackupIsALink) fs::create_symlink(target, link + ".bak");

        const store::StartupFiles files = store::validateFiles(800, 600);
        ASSERT_EQ(files.repairs.size(), 1u);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), target);
        EXPECT_EQ(readFile(target), c.isSettings ? store::defaultText(800, 600) : store::emptyProfile());
        // symlink_status looks at the name itself and does not follow it, so a backup that is
        // still a link fails here even if its target is a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(link + ".bak")));
        EXPECT_EQ(readFile(link + ".bak"), c.oldText);
    }
}

// A named pipe waits for a writer and a device may never end: such a data
// file is named in the failure at once, never opened, and nothing is written.
TEST_F(Repair, ADataFileThatIsNoRegularFileIsRefusedWithoutBeingRead) {
    // The makers are lambdas that capture nothing, so they fit a plain function pointer. The
    // assertion in the first one leaves only that lambda when it fails, not the whole test.
    const struct {
        const char* name;
        void (*make)(const std::string& path);
        const char* reason;
    } kinds[] = {
        {"named pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         "it is a named pipe, not a regular file"},
        {"folder", [](const std::string& path) { fs::create_directory(path); }, "it is a folder, not a file"},
        {"link to a device", [](const std::string& path) { fs::create_symlink("/dev/null", path); },
         "it is a device, not a regular file"},
    };
    for (const bool isSettings : {true, false}) {
        for (const auto& kind : kinds) {
            SCOPED_TRACE(std::string(kind.name) + (isSettings ? " as settings" : " as profile"));
            const std::string path = isSettings ? settings : profile;
            writeFile(settings, validSettings);
            writeFile(profile, validProfile);
            fs::remove(path);
            kind.make(path);
            const std::string failure = failureOf([] { store::validateFiles(800, 600); });
            // The whole message is compared, so it must name the path as the program knows it,
            // even for the link, and not the device behind it.
            EXPECT_EQ(failure, "Cannot read the file " + path + ": " + kind.reason);
            EXPECT_FALSE(fileExists(path + ".bak"));
            // Looks at the name without following it: a regular file here would mean that start-up
            // had put a repaired file in place of the pipe, folder or link.
            EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(path)));
            // Cleared before the next round writes its valid texts, since opening a pipe for
            // writing would wait for a reader and a folder cannot be written as a file.
            fs::remove(path);
        }
    }
}

}  // namespace
