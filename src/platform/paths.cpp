#include "platform/paths.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "store/failure.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

std::string& chosenConfigDir() {
    static std::string dir;
    return dir;
}

std::string executableDir() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : executable.parent_path().string();
}

bool sameFolder(const fs::path& a, const fs::path& b) {
    std::error_code error;
    return fs::equivalent(a, b, error);
}

}  // namespace

const char* const applicationId = "org.corvana.Corvana";

void setApplicationIdentity() {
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

std::string assetDir() {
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

std::string configDir() {
    if (!chosenConfigDir().empty()) return chosenConfigDir();
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString();
}

void setConfigDir(const std::string& dir) { chosenConfigDir() = dir; }

std::string configPath(const std::string& name) { return (fs::path(configDir()) / name).string(); }

void prepareConfigDir() {
    const std::string dir = configDir();
    const auto fail = [&dir](const std::string& what, const std::string& reason) {
        throw store::Failure("Cannot " + what + " the configuration folder " + dir + ": " + reason +
                             ".\nCorvana keeps its settings and profile there; --config-dir names another.");
    };
    std::error_code error;
    fs::create_directories(dir, error);
    if (error) fail("create", error.message());
    if (!fs::is_directory(dir, error)) fail("create", "a file of that name is in the way");
    // Permission bits do not tell (root passes them all, a read-only mount
    // passes none): making a file does.
    const fs::path probe = fs::path(dir) / ".corvana-write-test";
    std::FILE* file = std::fopen(probe.c_str(), "w");
    if (!file) fail("write in", std::error_code(errno, std::generic_category()).message());
    std::fclose(file);
    fs::remove(probe, error);
}

}  // namespace platform
