// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "shell/command_line.h"

namespace {

// Feeds argument lists to the command line parser as main would and checks what comes back: the
// parsed options, the exit status, and the text for standard output and standard error. One helper
// builds argv and catches both streams in strings, and the tests go through it. The choices test
// takes the parsed line one step further and merges it with environment variables, which it sets
// and removes itself because they belong to the whole process.
struct Parsed {
    shell::CommandLine line;
    std::string out;
    std::string err;
};

// Takes the list by value because it adds the program's name in front and hands out pointers for
// writing into the strings.
Parsed parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "corvana");
    std::vector<char*> argv;
    // The pointers are taken after the insert, which may move the strings and would leave earlier
    // pointers dangling. The loop variable is a reference for the same reason: a copy would be
    // gone after each pass.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    std::ostringstream out, err;
    Parsed parsed;
    parsed.line = shell::parseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    parsed.out = out.str();
    parsed.err = err.str();
    return parsed;
}

struct Case {
    const char* name;
    std::vector<std::string> arguments;
    int status;  // -1: the program goes on
    std::string camera;
    std::string configDir;
    std::string inOut;  // a piece of standard output, or "" for none at all
    std::string inErr;  // a piece of standard error, or "" for none at all
};
// Makes a failure show the row's name instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CommandLineCases : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineCases, ParseAsAUserExpects) {
    const Case& c = GetParam();
    const Parsed parsed = parse(c.arguments);
    // An absent exit status becomes -1, so one number covers both outcomes: go on, or end with
    // this status.
    EXPECT_EQ(parsed.line.exitStatus.value_or(-1), c.status);
    EXPECT_EQ(parsed.line.camera, c.camera);
    EXPECT_EQ(parsed.line.configDir, c.configDir);
    // The empty piece needs its own branch: find("") succeeds in any text, so the search alone
    // would let unexpected output through.
    if (c.inOut.empty())
        EXPECT_EQ(parsed.out, "");
    else
        EXPECT_NE(parsed.out.find(c.inOut), std::string::npos) << parsed.out;
    if (c.inErr.empty())
        EXPECT_EQ(parsed.err, "");
    else
        EXPECT_NE(parsed.err.find(c.inErr), std::string::npos) << parsed.err;
    // Whatever went wrong, the user is shown how to call the program.
    if (c.status == 2) EXPECT_NE(parsed.err.find("Usage: corvana [options]"), std::string::npos);
}

// Requests that are answered, such as --version, end with 0 and write only to standard output;
// mistakes end with 2 and write only to standard error. Rows with -1 must leave both streams
// empty. The camera and folder are expected as typed: "rel" is not made absolute here.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineCases,
    ::testing::Values(
        Case{"Nothing", {}, -1, "", "", "", ""},
        Case{"Version", {"--version"}, 0, "", "", "corvana 1.0\n", ""},
        Case{"ShortVersion", {"-v"}, 0, "", "", "corvana 1.0\n", ""},
        Case{"Help", {"--help"}, 0, "", "", "--config-dir <DIR>", ""},
        Case{"ShortHelp", {"-h"}, 0, "", "", "--camera <SOURCE>", ""},
        Case{"Both", {"--camera", "1", "--config-dir", "/tmp/c"}, -1, "1", "/tmp/c", "", ""},
        Case{"EqualsForm", {"--camera=rtsp://host/cam", "--config-dir=rel"}, -1, "rtsp://host/cam", "rel", "", ""},
        Case{"UnknownOption", {"--frobnicate"}, 2, "", "", "", "Unknown option 'frobnicate'"},
        Case{"MissingValue", {"--camera"}, 2, "", "", "", "Missing value after '--camera'"},
        Case{"EmptyValue", {"--config-dir", ""}, 2, "", "", "", "'--config-dir' needs a value"},
        Case{"Pointer", {"--pointer", "portal"}, -1, "", "", "", ""},
        Case{"UnknownPointer", {"--pointer", "foo"}, 2, "", "", "", "unknown pointer 'foo'"},
        Case{"StrayArgument", {"video.avi"}, 2, "", "", "", "unexpected argument 'video.avi'"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(CommandLine, TakesTheMonitorAndTheListRequests) {
    const struct {
        std::vector<std::string> arguments;
        std::string screen;
        bool listScreens, listCameras;
    } cases[] = {
        {{"--screen", "DUMMY1"}, "DUMMY1", false, false},
        {{"--screen=HDMI-1", "--camera", "2"}, "HDMI-1", false, false},
        {{"--list-screens"}, "", true, false},
        {{"--list-cameras"}, "", false, true},
    };
    for (const auto& c : cases) {
        const Parsed parsed = parse(c.arguments);
        // No exit status means that the program goes on; the list requests are only noted as flags
        // for the caller to act on.
        EXPECT_FALSE(parsed.line.exitStatus) << c.arguments[0];
        EXPECT_EQ(parsed.line.screen, c.screen);
        EXPECT_EQ(parsed.line.listScreens, c.listScreens);
        EXPECT_EQ(parsed.line.listCameras, c.listCameras);
    }
    // Two mistakes that end with status 2: an option whose value is empty, and a value given to an
    // option that takes none.
    EXPECT_EQ(parse({"--screen", ""}).line.exitStatus, 2);
    EXPECT_EQ(parse({"--list-screens=x"}).line.exitStatus, 2);
}

// The choices reach the devices as they are, and the environment of this
// process is left as it was: an option given wins over its variable.
TEST(CommandLine, ChoicesForThisStartComeFromTheOptionsElseTheEnvironment) {
    // The last argument 1 replaces a value already set, so the test doesn't depend on the shell it
    // was started from.
    setenv("CORVANA_CAMERA", "/from/environment.avi", 1);
    setenv("CORVANA_SCREEN", "DP-2", 1);
    const struct {
        std::vector<std::string> arguments;
        platform::StartChoices expected;
    } cases[] = {
        {{}, {"/from/environment.avi", "", "DP-2", "CORVANA_CAMERA"}},
        {{"--camera", "2", "--screen", "HDMI-1", "--pointer", "portal"}, {"2", "portal", "HDMI-1", "the command line"}},
    };
    // Without options the camera and screen come from the variables, and cameraFrom names the
    // variable. In the second row "2" and "HDMI-1" win although both variables are still set, and
    // cameraFrom says "the command line".
    for (const auto& c : cases) {
        const platform::StartChoices chosen = shell::startChoicesOf(parse(c.arguments).line);
        // Both sides are laid out as lists of strings in the same order, so a failure prints all
        // four values side by side.
        EXPECT_EQ(std::vector<std::string>({chosen.camera, chosen.pointer, chosen.screen, chosen.cameraFrom}),
                  std::vector<std::string>(
                      {c.expected.camera, c.expected.pointer, c.expected.screen, c.expected.cameraFrom}));
    }
    EXPECT_STREQ(std::getenv("CORVANA_CAMERA"), "/from/environment.avi");
    // With neither an option nor a variable, cameraFrom has to be empty. Taking the variables away
    // also keeps them from tests that run later in this process.
    unsetenv("CORVANA_CAMERA");
    EXPECT_EQ(shell::startChoicesOf(parse({}).line).cameraFrom, "");
    unsetenv("CORVANA_SCREEN");
}

TEST(CommandLine, TheHelpTextNamesEveryOption) {
    const std::string help = parse({"--help"}).out;
    // Written by hand, so a new option is covered only once it is added here. The variable
    // CORVANA_CAMERA must appear in the help text as well.
    for (const char* option : {"--help", "--version", "--camera <SOURCE>", "--config-dir <DIR>", "CORVANA_CAMERA",
                               "--screen <NAME>", "--list-screens", "--list-cameras"})
        EXPECT_NE(help.find(option), std::string::npos) << option << " missing from\n" << help;
}

}  // namespace
