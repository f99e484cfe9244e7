// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/command_line.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdlib>
#include <filesystem>

#include "store/folder.h"

namespace gui {
namespace {

// Reads the program's options and puts them into effect in two steps. parseCommandLine fills a
// CommandLine and writes only to the two streams it is given; it sets exitStatus where the program
// has nothing more to do, to 0 after help or version and to 2 after a mistake. applyCommandLine
// then carries the values into the environment and the configuration folder, so it has to run
// before those are read. Both the parser and the usage text take their options from the one
// Options struct.
const char* const description =
    "Turns a display into a touch surface with a webcam and a coloured light.\n"
    "Settings and profile live in $XDG_CONFIG_HOME/corvana (~/.config/corvana).";

// QCommandLineParser's own --help and --version would call exit() and need a
// QCoreApplication; these are answered here instead, without either.
struct Options {
    QCommandLineOption help{{"h", "help"}, "Show this help and exit."};
    QCommandLineOption version{{"v", "version"}, "Show the version and exit."};
    QCommandLineOption camera{"camera",
                              "Camera to use: a device index, a video file or a\n"
                              "stream address. Overrides CORVANA_CAMERA.",
                              "SOURCE"};
    QCommandLineOption configDir{"config-dir",
                                 "Keep settings.txt and profile.txt in DIR instead\n"
                                 "of the per-user configuration folder.",
                                 "DIR"};
    QCommandLineOption pointer{"pointer",
                               "What drives the pointer: xtest (X11) or portal\n"
                               "(Wayland). Overrides CORVANA_POINTER and the\n"
                               "session's own type.",
                               "NAME"};
};

// QCommandLineParser's helpText() asks the QCoreApplication for the program's
// name, and there is none yet: the text is laid out here.
std::string usageOf(const Options& options) {
    std::string text = std::string("Usage: corvana [options]\n") + description + "\n\nOptions:\n";
    // An option added to Options must be named here and in parseCommandLine's addOptions call, or
    // it is accepted without being listed, or the reverse.
    for (const QCommandLineOption* option : {&options.help, &options.version, &options.camera, &options.configDir, &options.pointer}) {
        QStringList names;
        // A name of one letter gets one dash and a longer one two: "-h, --help".
        for (const QString& name : option->names()) names << (name.size() == 1 ? "-" : "--") + name;
        QString left = "  " + names.join(", ");
        if (!option->valueName().isEmpty()) left += " <" + option->valueName() + ">";
        // Descriptions start at column 28, and their further lines are indented to match. "
        // --camera <SOURCE>" has 19 characters and gets 9 spaces; a left side of 28 or more would
        // run straight into its description, as leftJustified does not cut or add a gap.
        const QString indented = option->description().replace('\n', '\n' + QString(28, ' '));
        text += left.leftJustified(28).toStdString() + indented.toStdString() + "\n";
    }
    return text;
}

}  // namespace

// The checks run in a fixed order and the first that applies decides: a mistake in the syntax or a
// stray argument wins over --help, and --help wins over --version.
CommandLine parseCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err) {
    QStringList arguments;
    // The program's own name stays in the list, because parse() takes the first entry for it and
    // skips it.
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    const Options options;
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addOptions({options.help, options.version, options.camera, options.configDir, options.pointer});

    CommandLine line;
    if (!parser.parse(arguments)) {
        err << "corvana: " << parser.errorText().toStdString() << "\n" << usageOf(options);
        line.exitStatus = 2;
        return line;
    }
    if (!parser.positionalArguments().isEmpty()) {
        err << "corvana: unexpected argument '" << parser.positionalArguments().first().toStdString()
            << "'.\n" << usageOf(options);
        line.exitStatus = 2;
        return line;
    }
    if (parser.isSet(options.help)) {
        out << usageOf(options);
        line.exitStatus = 0;
        return line;
    }
    if (parser.isSet(options.version)) {
        out << "corvana 1.0\n";
        line.exitStatus = 0;
        return line;
    }
    // "--camera=" parses without error but leaves an empty value, which applyCommandLine could not
    // tell from an option that was not given.
    for (const QCommandLineOption* option : {&options.camera, &options.configDir, &options.pointer}) {
        if (parser.isSet(*option) && parser.value(*option).isEmpty()) {
            err << "corvana: the option '--" << option->names().first().toStdString() << "' needs a value.\n"
                << usageOf(options);
            line.exitStatus = 2;
            return line;
        }
    }
    const QString pointer = parser.value(options.pointer);
    // An option that was not given also has an empty value, so isSet is asked first; otherwise
    // every start without --pointer would be refused.
    if (parser.isSet(options.pointer) && pointer != "xtest" && pointer != "portal") {
        err << "corvana: unknown pointer '" << pointer.toStdString() << "': use xtest or portal.\n"
            << usageOf(options);
        line.exitStatus = 2;
        return line;
    }
    // Options that were not given become empty strings here, and a repeated one counts with its
    // last value.
    line.camera = parser.value(options.camera).toStdString();
    line.configDir = parser.value(options.configDir).toStdString();
    line.pointer = parser.value(options.pointer).toStdString();
    return line;
}

// An empty field leaves the setting as it was. The 1 given to setenv replaces a variable that is
// already set, which is how an option wins over the environment. setenv must not run beside a
// thread that reads the environment, so this belongs early in the start.
void applyCommandLine(const CommandLine& line) {
    if (!line.camera.empty()) setenv("CORVANA_CAMERA", line.camera.c_str(), 1);
    // Checked when a run starts, where a wrong name gets its box.
    if (!line.pointer.empty()) setenv("CORVANA_POINTER", line.pointer.c_str(), 1);
    // Made absolute now: the lock's name is made from it, and a later change
    // of folder must not move the files.
    if (!line.configDir.empty()) store::setConfigDir(std::filesystem::absolute(line.configDir).string());
}

}  // namespace gui
