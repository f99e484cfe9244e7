// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <sys/auxv.h>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {
namespace {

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
const char* const programVersion = "1.0";

void setApplicationIdentity() {
    ignoreRelativeXdgFolders();
    // No organisation name: Qt would put it between ~/.config and corvana.
    QCoreApplication::setApplicationName("corvana");
    QCoreApplication::setApplicationVersion(programVersion);
    QGuiApplication::setDesktopFileName(applicationId);
}

std::string executableDir() {
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error || !executable.is_absolute()) {
        // A relative start path would be read against the current folder,
        // which may be anyone's.
        const auto* started = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
        if (!started || started[0] != '/') return "";
        executable = fs::canonical(started, error);
        if (error) return "";
    }
    return executable.parent_path().string();
}

std::string findProgramPart(const std::string& executableDir, const PartPlaces& places) {
    if (executableDir.empty() || executableDir[0] != '/') return places.installed;
    if (!places.buildDir.empty() && sameFolder(executableDir, places.buildDir)) return places.inBuildTree;
    // Anywhere else the program counts as installed; when the part is not
    // there the box that says so names this path, the one the user must
    // repair.
    return (fs::path(executableDir) / places.fromBinary).lexically_normal().string();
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
    static const std::string dir = findProgramPart(
        executableDir(),
        {CORVANA_BUILD_BIN_DIR, CORVANA_SOURCE_DATA_DIR, CORVANA_ASSETS_FROM_BIN, CORVANA_INSTALLED_ASSET_DIR});
    return dir;
}

std::string visionModulePath() {
    const fs::path module = CORVANA_VISION_MODULE;
    return findProgramPart(executableDir(), {CORVANA_BUILD_BIN_DIR, (fs::path(CORVANA_BUILD_BIN_DIR) / module).string(),
                                             (fs::path(CORVANA_MODULE_FROM_BIN) / module).string(),
                                             (fs::path(CORVANA_INSTALLED_MODULE_DIR) / module).string()});
}

std::string translationDir() {
    const fs::path folder = "translations";
    return findProgramPart(executableDir(), {CORVANA_BUILD_BIN_DIR, (fs::path(CORVANA_BUILD_BIN_DIR) / folder).string(),
                                             (fs::path(CORVANA_ASSETS_FROM_BIN) / folder).string(),
                                             (fs::path(CORVANA_INSTALLED_ASSET_DIR) / folder).string()});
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
