// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "store/ini_text.h"
#include "store/textfile.h"

namespace {

// How QSettings reads a text, in UTF-8 as the file is meant to be read.
struct QtReading {
    QTemporaryDir dir;
    std::unique_ptr<QSettings> ini;
    explicit QtReading(const std::string& text, const char* codec = "UTF-8") {
        const QString path = dir.filePath("check.conf");
        store::writeWhole(path.toStdString(), text);
        ini = std::make_unique<QSettings>(path, QSettings::IniFormat);
        if (codec) ini->setIniCodec(codec);
        ini->allKeys();
    }
    bool parsed() const { return ini->status() == QSettings::NoError; }
    std::string value(const char* key) const { return ini->value(key).toString().toStdString(); }
};

std::optional<std::string> none() { return std::nullopt; }

// The reading of a value line, held against QSettings' own reading of it.
TEST(IniText, ReadsAValueAsQSettingsDoes) {
    const struct {
        std::string line;
        std::string value;
    } cases[] = {
        {"name=HDMI-1", "HDMI-1"},
        {"name=\xc3\x89\x63ran-1", "\xc3\x89\x63ran-1"},
        {"name = spaced out  ", "spaced out"},
        {"name=HDMI-1 ; the left one", "HDMI-1"},
        {"name=\"a;b,c=d\"", "a;b,c=d"},
        {"name=\"  padded \"", "  padded "},
        {"name=quote\\\"d back\\\\slash", "quote\"d back\\slash"},
        {"name=tab\\there", "tab\there"},
        // What an earlier Corvana wrote through QSettings in Latin-1.
        {"name=\\xc9\\x63ran-1", "\xc3\x89\x63ran-1"},
        {"name=\\101", "A"},
        {"name=@@home", "@home"},
        {"name=", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string text = "[screen]\n" + c.line + "\n";
        const store::IniText ini = store::parseIni(text);
        EXPECT_EQ(ini.problem, none());
        EXPECT_EQ(store::iniValue(ini, "screen/name"), c.value);
        const QtReading qt(text);
        EXPECT_TRUE(qt.parsed());
        EXPECT_EQ(qt.value("screen/name"), c.value);
    }
}

// Every value the program may write comes back the same, to this reader and
// to QSettings.
TEST(IniText, WritesValuesThatReadBackExactly) {
    const std::string values[] = {
        "HDMI-1", "\xc3\x89\x63ran-1", "/dev/v4l/by-id/usb-Cam\xc3\xa9ra_Int\xc3\xa9gr\xc3\xa9\x65-video-index0",
        "a,b", "x;y", "k=v", " lead", "trail ", "quote\"d", "back\\slash", "@home", "tab\there", "\x01" "ab",
        "line\nbreak", "",
    };
    for (const std::string& value : values) {
        SCOPED_TRACE(value);
        const std::string text = store::withChanges({}, {{"camera/path", value}});
        EXPECT_EQ(store::iniValue(store::parseIni(text), "camera/path"), value) << text;
        const QtReading qt(text);
        EXPECT_TRUE(qt.parsed());
        EXPECT_EQ(qt.value("camera/path"), value) << text;
    }
}

// A line QSettings cannot read is a problem, named by its line; one it
// reads is none. Text that is not UTF-8 is one too: QSettings would turn it
// into replacement characters without a word.
TEST(IniText, AProblemIsALineQSettingsCannotRead) {
    const struct {
        std::string text;
        std::optional<std::string> problem;
        bool qtParses;
    } cases[] = {
        {"; a comment\n\n[General]\nkey=value\n[pointer] ; mine\nsteadiness=3\n", none(), true},
        {"[pointer]\nsteadiness 40\n", "line 2 is not a [section], a key=value line or a ';' comment", false},
        {"# mine\n[pointer]\n", "line 1 is not a [section], a key=value line or a ';' comment", false},
        {"[pointer\nsteadiness=4\n", "line 1 opens a section with '[' but has no ']'", false},
        {"[pointer]\nsteadiness;=4\n", "line 2 is not a [section], a key=value line or a ';' comment", false},
        {"[screen]\nname=\xc9\x63ran-1\n", "line 2 is not UTF-8 text", true},
        {"[screen]\nname=\"HDMI-1\n", "line 2 opens a quote it does not close", true},
        {"[screen]\nname=HDMI-1\\\n", "line 2 ends with a backslash", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(store::parseIni(c.text).problem, c.problem);
        EXPECT_EQ(QtReading(c.text).parsed(), c.qtParses);
    }
}

// A save rewrites the lines of its keys and nothing else.
TEST(IniText, ChangesOnlyTheLinesOfTheKeysSet) {
    const std::string before =
        "; chosen for the left projector\n"
        "[camera]\n"
        "path = /dev/video2\n"
        "path=/dev/video3\n"
        "; the old one: /dev/video0\n"
        "\n"
        "[later]\n"
        "choice=\"kept, as written\"\n"
        "\n"
        "[pointer]\n"
        "steadiness=20\n";
    const std::string after = store::withChanges(store::parseIni(before), {{"camera/path", "/dev/video4"},
                                                                            {"pointer/steadiness", std::nullopt},
                                                                            {"screen/name", "DP-2"}});
    EXPECT_EQ(after,
              "; chosen for the left projector\n"
              "[camera]\n"
              "path=/dev/video4\n"
              "; the old one: /dev/video0\n"
              "\n"
              "[later]\n"
              "choice=\"kept, as written\"\n"
              "\n"
              "[screen]\n"
              "name=DP-2\n");
    EXPECT_EQ(store::withChanges(store::parseIni("[pointer]\nsteadiness=20\n"), {{"pointer/steadiness", std::nullopt}}),
              "");
}

}  // namespace
