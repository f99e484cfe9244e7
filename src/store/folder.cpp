// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/folder.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/failure.h"

namespace fs = std::filesystem;

namespace store {
namespace {

// Chosen once, on the command line, before any file is read.
std::string& chosenConfigDir() {
    // Built on the first call, so it is ready however early another file asks for it. An empty
    // string stands for no choice made.
    static std::string dir;
    return dir;
}

}  // namespace

std::string configDir() {
    if (!chosenConfigDir().empty()) return chosenConfigDir();
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
}

void setConfigDir(const std::string& dir) { chosenConfigDir() = dir; }

// The path operator puts in the separator. A name that begins with '/' would replace the folder
// instead of being joined to it.
std::string configPath(const std::string& name) { return (fs::path(configDir()) / name).string(); }

void prepareConfigDir() {
    const std::string dir = configDir();
    // Takes the message untranslated and looks it up here. Both places are filled by one arg call,
    // so a folder name that itself holds "%2" is not filled in again. It throws each time, and the
    // steps below rely on that: none of them runs after a failure.
    const auto fail = [&dir](const char* what, const std::string& reason) {
        throw base::Failure(QCoreApplication::translate("Store", what)
                                .arg(QString::fromStdString(dir), QString::fromStdString(reason))
                                .toStdString() +
                            QCoreApplication::translate("Store", "\nCorvana keeps its settings and profile there; --config-dir names another.").toStdString());
    };
    const char* const cannotCreate = QT_TRANSLATE_NOOP("Store", "Cannot create the configuration folder %1: %2.");
    std::error_code error;
    fs::create_directories(dir, error);
    if (error) fail(cannotCreate, error.message());
    if (!fs::is_directory(dir, error)) fail(cannotCreate, QCoreApplication::translate("Store", "a file of that name is in the way").toStdString());
    // Permission bits do not tell (root passes them all, a read-only mount
    // passes none): making a file does.
    const fs::path probe = fs::path(dir) / ".corvana-write-test";
    std::FILE* file = std::fopen(probe.c_str(), "w");
    // errno is read while the arguments are built, before the translation calls inside fail could
    // change it.
    if (!file)
        fail(QT_TRANSLATE_NOOP("Store", "Cannot write in the configuration folder %1: %2."),
             std::error_code(errno, std::generic_category()).message());
    std::fclose(file);
    // The result is ignored: a probe left behind does no harm, since "w" empties it at the next
    // check.
    fs::remove(probe, error);
}

}  // namespace store
