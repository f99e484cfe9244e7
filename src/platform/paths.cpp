// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"


#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {
namespace {

std::string executableDir() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : executable.parent_path().string();
}

bool sameFolder(const fs::path& a, const fs::path& b) {
    std::error_code error;
    return fs::equivalent(a, b, error);
}

// A relative folder would follow whatever folder the program was started in;
// the XDG Base Directory rules say to ignore one, and so do we, for every
// reader of these variables (Qt's folder lookups and QSettings included).
void ignoreRelativeXdgFolders() {
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const char* value = std::getenv(name);
        if (value && value[0] != '/') unsetenv(name);
    }
}

}  // namespace

const char* const applicationId = "org.corvana.Corvana";

void setApplicationIdentity() {
    ignoreRelativeXdgFolders();
    // No organisation name: Qt would put it between ~/.config and corvana.
    QCoreApplication::setApplicationName("corvana");
    QCoreApplication::setApplicationVersion("1.0");
    QGuiApplication::setDesktopFileName(applicationId);
}

std::string findAssetDir(const std::string& executableDir, const std::string& buildDir,
                         const std::string& sourceDataDir, const std::string& installedFromBinary) {
    if (!buildDir.empty() && sameFolder(executableDir, buildDir)) return sourceDataDir;
    // Anywhere else the program counts as installed; when the folder is not
    // there the start-up box names this path, the one the user must repair.
    return (fs::path(executableDir) / installedFromBinary).lexically_normal().string();
}

namespace {

std::string& assetDirInUse() {
    static std::string dir;
    return dir;
}

}  // namespace

void setAssetDir(const std::string& dir) { assetDirInUse() = dir; }

std::string assetDir() {
    if (!assetDirInUse().empty()) return assetDirInUse();
    static const std::string dir =
        findAssetDir(executableDir(), CORVANA_BUILD_BIN_DIR, CORVANA_SOURCE_DATA_DIR, CORVANA_ASSETS_FROM_BIN);
    return dir;
}

std::string assetPath(const std::string& relative) { return (fs::path(assetDir()) / relative).string(); }

std::string missingAssetFolder(const std::string& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return folder;
    for (const char* part : {"images", "sound", "src"}) {
        const fs::path sub = fs::path(folder) / part;
        if (!fs::is_directory(sub, error)) return sub.string();
    }
    return "";
}

}  // namespace platform
