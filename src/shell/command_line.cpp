// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/command_line.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdlib>
#include <filesystem>

#include "platform/camera_list.h"
#include "platform/paths.h"
#include "platform/screens.h"
#include "store/folder.h"

namespace shell {
namespace {

// Turns the arguments into a CommandLine and then acts on it in stages. parseCommandLine checks
// the form and either sets exitStatus or fills in the values; applyCommandLine changes the
// configuration folder, and startChoicesOf adds what the environment says. The two answer
// functions handle the listing options, one before a display is needed and one after, and return
// an empty optional when start-up should go on. Texts go to the streams passed in, and nothing
// here ends the process itself.
const char* const description =
    "Turns a display into a touch surface with a webcam and a coloured light.\n"
    "Settings and profile live in $XDG_CONFIG_HOME/corvana (~/.config/corvana).";

// QCommandLineParser's own --help and --version would call exit() and need a
// QCoreApplication; these are answered here instead, without either.
struct Options {
    QCommandLineOption help{{"h", "help"}, "Show this help and exit."};
    QCommandLineOption version{{"v", "version"}, "Show the version and exit."};
    // Line breaks in a description are kept by usageOf, which indents what follows them to the
    // text column.
    QCommandLineOption camera{"camera",
                              "Camera to use: a device index or path, a video\n"
                              "file, or an http, https or rtsp address. Overrides\n"
                              "CORVANA_CAMERA.",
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
    QCommandLineOption screen{"screen",
                              "Track onto the monitor NAME (see --list-screens)\n"
                              "for this start, at its full size.",
                              "NAME"};
    QCommandLineOption listScreens{"list-screens", "List the monitors (name, size, position,\nprimary) and exit."};
    QCommandLineOption listCameras{"list-cameras", "List the cameras (name, device path) and exit."};

    // Both the parser and the help text are fed from this list, in this order; an option left out
    // of it would be unknown to both. The pointers are good only while this object lives.
    std::vector<const QCommandLineOption*> all() const {
        return {&help, &version, &camera, &configDir, &pointer, &screen, &listScreens, &listCameras};
    }
};

// QCommandLineParser's helpText() asks the QCoreApplication for the program's
// name, and there is none yet: the text is laid out here.
std::string usageOf(const Options& options) {
    std::string text = std::string("Usage: corvana [options]\n") + description + "\n\nOptions:\n";
    for (const QCommandLineOption* option : options.all()) {
        QStringList names;
        // One-letter names get one dash and longer ones two, so help is listed as "-h, --help".
        for (const QString& name : option->names()) names << (name.size() == 1 ? "-" : "--") + name;
        QString left = "  " + names.join(", ");
        if (!option->valueName().isEmpty()) left += " <" + option->valueName() + ">";
        const QString indented = option->description().replace('\n', '\n' + QString(28, ' '));
        // Pads the names to the 28 columns used for continuation lines: "  --camera <SOURCE>" is
        // 19 characters and gets 9 blanks. Longer names would not be cut, but would run into the
        // description.
        text += left.leftJustified(28).toStdString() + indented.toStdString() + "\n";
    }
    return text;
}

}  // namespace

// The checks run in a fixed order and the first that applies decides. exitStatus stays empty only
// when all of them pass, and only then are the values filled in.
CommandLine parseCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err) {
    QStringList arguments;
    // The program name goes in too, because the parser skips the first entry.
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    const Options options;
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    for (const QCommandLineOption* option : options.all()) parser.addOption(*option);

    CommandLine line;
    // parse() reports errors instead of exiting. As it comes before the help check, a line with
    // both --help and an unknown option gets the complaint and status 2.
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
        out << "corvana " << platform::programVersion << "\n";
        line.exitStatus = 0;
        return line;
    }
    // "--camera=" counts as set but has an empty value, which CommandLine uses for "not given";
    // without this check it would be silently ignored.
    for (const QCommandLineOption* option : {&options.camera, &options.configDir, &options.pointer, &options.screen}) {
        if (parser.isSet(*option) && parser.value(*option).isEmpty()) {
            err << "corvana: the option '--" << option->names().first().toStdString() << "' needs a value.\n"
                << usageOf(options);
            line.exitStatus = 2;
            return line;
        }
    }
    const QString pointer = parser.value(options.pointer);
    // The comparison is exact, so "XTest" is refused. Without --pointer the value is empty and
    // must pass.
    if (parser.isSet(options.pointer) && pointer != "xtest" && pointer != "portal") {
        err << "corvana: unknown pointer '" << pointer.toStdString() << "': use xtest or portal.\n"
            << usageOf(options);
        line.exitStatus = 2;
        return line;
    }
    // An option that was not given yields an empty string; one given twice yields its last value.
    line.camera = parser.value(options.camera).toStdString();
    line.configDir = parser.value(options.configDir).toStdString();
    line.pointer = parser.value(options.pointer).toStdString();
    line.screen = parser.value(options.screen).toStdString();
    line.listScreens = parser.isSet(options.listScreens);
    line.listCameras = parser.isSet(options.listCameras);
    return line;
}

void applyCommandLine(const CommandLine& line) {
    // Made absolute now: the lock's name is made from it, and a later change
    // of folder must not move the files.
    if (!line.configDir.empty()) store::setConfigDir(std::filesystem::absolute(line.configDir).string());
}

// The pointer is taken from the option alone; CORVANA_POINTER is not read here, while the camera
// and the monitor fall back to their variables.
platform::StartChoices startChoicesOf(const CommandLine& line) {
    // Looks at the option, then the variable. An unset variable and an empty one both come out as
    // an empty string, since a std::string must not be built from null.
    const auto given = [](const std::string& option, const char* variable) {
        if (!option.empty()) return option;
        const char* value = std::getenv(variable);
        return std::string(value ? value : "");
    };
    // A wrong pointer name is checked when a run starts, where it gets its box.
    platform::StartChoices chosen{given(line.camera, "CORVANA_CAMERA"), line.pointer,
                                  given(line.screen, "CORVANA_SCREEN"), ""};
    // Records which source won: with CORVANA_CAMERA=2 and no --camera it is the variable's name,
    // with --camera 0 as well it is "the command line". It stays empty when neither names a
    // camera.
    if (!chosen.camera.empty()) chosen.cameraFrom = line.camera.empty() ? "CORVANA_CAMERA" : "the command line";
    return chosen;
}

// Finding no camera is still a complete answer, so the status is 0 either way.
std::optional<int> answerWithoutDisplay(const CommandLine& line, std::ostream& out) {
    if (!line.listCameras) return std::nullopt;
    const std::vector<platform::CameraInfo> cameras = platform::listCameras();
    for (const platform::CameraInfo& camera : cameras) out << platform::cameraLine(camera) << "\n";
    if (cameras.empty()) out << platform::noCameraFound << "\n";
    return 0;
}

// The list request is served first, so --list-screens together with a wrong --screen prints the
// list and returns 0.
std::optional<int> answerWithDisplay(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const std::vector<platform::ScreenInfo> screens = platform::listScreens();
    if (line.listScreens) {
        for (const platform::ScreenInfo& screen : screens) out << platform::screenLine(screen) << "\n";
        return 0;
    }
    // Only the option is checked; a monitor named by CORVANA_SCREEN is not looked up here.
    if (!line.screen.empty() && !platform::findScreen(screens, line.screen)) {
        err << "corvana: there is no monitor named '" << line.screen
            << "'; the monitors are: " << platform::screenNames(screens) << ".\n";
        return 2;
    }
    return std::nullopt;
}

}  // namespace shell
