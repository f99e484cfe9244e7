// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>

#include "store/settings.h"
#include "support/data_dir.h"

namespace fs = std::filesystem;

namespace {

// The locales are made from the sources of Debian's locales package into a
// folder of our own, so the test needs no locale installed system-wide.
// Returns an empty text when it worked, else why not.
std::string makeLocale(const fs::path& folder, const std::string& source, const std::string& charset,
                       const std::string& name) {
    if (fs::exists(folder / name / "LC_CTYPE")) return "";
    if (!fs::exists("/usr/share/i18n/locales/" + source))
        return "the locale source " + source + " is missing (Debian package locales)";
    fs::create_directories(folder);
    const std::string command = "localedef -i " + source + " -f " + charset + " '" + (folder / name).string() +
                                "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0 && !fs::exists(folder / name / "LC_CTYPE"))
        return "localedef cannot make " + name;
    return "";
}

// Under these locales the C library's case and space rules differ from
// ASCII: Turkish lowers 'I' to a dotless i (so "I" stays "I" in a one-byte
// table), and Latin-1 German lowers and classifies bytes above 127.
class InLocale : public ::testing::TestWithParam<std::pair<const char*, const char*>> {
protected:
    DataDir dir;
    void SetUp() override {
        const fs::path folder = fs::temp_directory_path() / "corvana-test-locales";
        const auto [source, charset] = GetParam();
        const std::string name = std::string(source) + "." + charset;
        const std::string why = makeLocale(folder, source, charset, name);
        if (!why.empty()) GTEST_SKIP() << "cannot test under " << name << ": " << why;
        setenv("LOCPATH", folder.c_str(), 1);
        if (!std::setlocale(LC_ALL, name.c_str())) GTEST_SKIP() << "the C library does not take the locale " << name;
    }
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
    }
};

TEST_P(InLocale, KeywordsFollowAsciiRules) {
    const std::string text = "theme: LIGHT\nwsize: 1920\nhsize: 1080\nstartup: TRUE\nminimizeToTray: FALSE";
    writeFile("data/src/settings.txt", text);
    const store::StartupFiles files = store::validateFiles(800, 600);
    EXPECT_EQ(readFile("data/src/settings.txt"), text) << "a valid file was replaced";
    EXPECT_TRUE(files.repairs.empty());
    EXPECT_TRUE(files.settings.startup);
    EXPECT_EQ(files.settings.theme, store::Theme::light);
    EXPECT_EQ(store::lower("DARK\xC4\xB0"), "dark\xC4\xB0") << "bytes beyond ASCII changed";

    // A no-break space (0xA0 in Latin-1) is not a blank of the file format.
    EXPECT_FALSE(store::settingsValid("theme: dark\xA0\nwsize: 1\nhsize: 1\nstartup: False\nminimizeToTray: False"));
    EXPECT_EQ(store::lineKeyValue("theme:\xA0" "dark").value, "\xA0" "dark");
}

INSTANTIATE_TEST_SUITE_P(Locales, InLocale,
                         ::testing::Values(std::pair{"tr_TR", "UTF-8"}, std::pair{"de_DE", "ISO-8859-1"}),
                         [](const auto& info) { return std::string(info.param.first); });

}  // namespace
