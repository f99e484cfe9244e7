// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/paths.h"
#include "store/folder.h"
#include "support/failure_of.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder that goes away with the test, and the configuration
// folder choice put back as it was.
class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "corvana-paths-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        root = pattern;
    }
    void TearDown() override {
        store::setConfigDir("");
        fs::remove_all(root);
    }
    fs::path root;
};

// An installed copy: <prefix>/bin/corvana and <prefix>/share/corvana; a build
// tree: the executables' folder named at build time, wherever it was reached;
// an executable whose folder is unknown, or known only relative to the
// current folder: the configured installation.
TEST_F(PathsTest, AssetsAreFoundFromTheExecutableNeverFromTheCurrentFolder) {
    const fs::path build = root / "build";
    const fs::path prefixBin = root / "prefix" / "bin";
    fs::create_directories(build);
    fs::create_directories(prefixBin);
    fs::create_directory_symlink(build, root / "link-to-build");

    struct Case {
        const char* name;
        fs::path executableDir;
        std::string expected;
    } cases[] = {
        {"build tree", build, "/source/data"},
        {"build tree through a link", root / "link-to-build", "/source/data"},
        {"installed", prefixBin, (root / "prefix" / "share" / "corvana").string()},
        {"copied out of the build tree", root / "copy", (root / "share" / "corvana").string()},
        {"folder unknown", "", "/usr/share/corvana"},
        {"folder relative to where it was started", "bin", "/usr/share/corvana"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::findProgramPart(c.executableDir.string(), {build.string(), "/source/data",
                                                                       "../share/corvana", "/usr/share/corvana"}),
                  c.expected)
            << c.name;
}

TEST_F(PathsTest, TheBuildTreeReadsTheSourceTreesData) {
    EXPECT_EQ(fs::path(platform::assetDir()), fs::path(CORVANA_SOURCE_DIR) / "data");
    EXPECT_TRUE(fs::exists(platform::assetPath("images/icon.png")));
    EXPECT_EQ(platform::missingAssetFolder(platform::assetDir()), "");
}

TEST_F(PathsTest, TheFirstMissingAssetFolderIsNamed) {
    const fs::path assets = root / "corvana";
    EXPECT_EQ(platform::missingAssetFolder(assets.string()), assets.string());
    fs::create_directories(assets / "images");
    EXPECT_EQ(platform::missingAssetFolder(assets.string()), (assets / "sound").string());
    fs::create_directories(assets / "sound");
    fs::create_directories(assets / "src");
    EXPECT_EQ(platform::missingAssetFolder(assets.string()), "");
}

TEST_F(PathsTest, TheConfigurationFolderIsTheUsersUnlessOneIsChosen) {
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = previous ? previous : "";
    setenv("XDG_CONFIG_HOME", (root / "xdg").c_str(), 1);
    platform::setApplicationIdentity();

    EXPECT_EQ(fs::path(store::configDir()), root / "xdg" / "corvana");
    EXPECT_EQ(fs::path(store::configPath("settings.txt")), root / "xdg" / "corvana" / "settings.txt");
    store::setConfigDir((root / "elsewhere").string());
    EXPECT_EQ(fs::path(store::configPath("profile.txt")), root / "elsewhere" / "profile.txt");

    if (previous)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

// The XDG rules: a relative or empty XDG_CONFIG_HOME is ignored, so that the
// folder the program was started in never receives its files.
TEST_F(PathsTest, ARelativeOrEmptyConfigHomeIsIgnored) {
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = previous ? previous : "";
    const fs::path startFolder = fs::current_path();
    setenv("HOME", (root / "home").c_str(), 1);
    fs::create_directories(root / "started-in");
    fs::current_path(root / "started-in");

    for (const char* value : {"relative/path", "", "./here"}) {
        SCOPED_TRACE(value);
        setenv("XDG_CONFIG_HOME", value, 1);
        platform::setApplicationIdentity();
        EXPECT_EQ(fs::path(store::configDir()), root / "home" / ".config" / "corvana");
        EXPECT_EQ(failureOf(store::prepareConfigDir), "no failure");
        EXPECT_TRUE(fs::is_empty(root / "started-in"));
    }

    fs::current_path(startFolder);
    setenv("HOME", savedHome.c_str(), 1);
    if (previous)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

TEST_F(PathsTest, PreparingMakesTheFolderAndLeavesNothingElse) {
    const fs::path dir = root / "a" / "b" / "corvana";
    store::setConfigDir(dir.string());
    EXPECT_EQ(failureOf(store::prepareConfigDir), "no failure");
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_TRUE(fs::is_empty(dir));
    EXPECT_EQ(failureOf(store::prepareConfigDir), "no failure") << "a second start finds it in place";
}

// A folder that cannot be made is named in the box, whoever runs the program:
// a plain file standing where a parent folder should be stops even root.
TEST_F(PathsTest, AFolderThatCannotBeMadeIsNamed) {
    std::ofstream(root / "plain-file") << "x";
    for (const fs::path& dir : {root / "plain-file", root / "plain-file" / "corvana"}) {
        store::setConfigDir(dir.string());
        const std::string failure = failureOf(store::prepareConfigDir);
        EXPECT_NE(failure.find("Cannot create the configuration folder " + dir.string() + ":"), std::string::npos)
            << failure;
    }
}

}  // namespace
