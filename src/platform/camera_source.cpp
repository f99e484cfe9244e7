// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/camera_source.h"

#include <QCoreApplication>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

#include "platform/camera_problem.h"

namespace platform {
namespace {

const char* const accepted = QT_TRANSLATE_NOOP("CameraSource",
    "\nCorvana opens a camera by its number (0, 1, ...) or its device (/dev/video0), a video file, or a "
    "stream at an http://, https:// or rtsp:// address.");

CameraSource refuse(const std::string& why) {
    return {CameraRoute::refused, "", why + QCoreApplication::translate("CameraSource", accepted).toStdString()};
}

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The stream addresses FFmpeg is trusted with; its other protocols read
// standard input, concatenate local files or listen on ports.
bool isStreamAddress(const std::string& setting) {
    return startsWith(setting, "http://") || startsWith(setting, "https://") || startsWith(setting, "rtsp://");
}

// "name:" or "name://" before anything else, as FFmpeg reads a protocol.
bool hasScheme(const std::string& setting) {
    const std::size_t colon = setting.find(':');
    return colon != std::string::npos && colon > 0 &&
           setting.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.") == colon;
}

}  // namespace

CameraSource cameraSource(const std::string& setting) {
    if (setting.empty()) return {CameraRoute::deviceIndex, "0", ""};
    if (isDeviceIndex(setting)) return {CameraRoute::deviceIndex, setting, ""};
    if (isStreamAddress(setting)) return {CameraRoute::address, setting, ""};
    struct stat info {};
    if (stat(setting.c_str(), &info) == 0) {
        if (S_ISCHR(info.st_mode)) return {CameraRoute::devicePath, setting, ""};
        if (S_ISREG(info.st_mode) || S_ISFIFO(info.st_mode))
            return {CameraRoute::file, std::filesystem::absolute(setting).lexically_normal().string(), ""};
        if (S_ISDIR(info.st_mode)) return refuse(QCoreApplication::translate("CameraSource", "\"%1\" is a folder, not a video.").arg(QString::fromStdString(setting)).toStdString());
        return refuse(QCoreApplication::translate("CameraSource", "\"%1\" is neither a camera nor a video file.").arg(QString::fromStdString(setting)).toStdString());
    }
    if (errno != ENOENT && errno != ENOTDIR)
        // There but out of reach (a folder the user may not enter): opened as
        // a file, it fails and the user is told why.
        return {CameraRoute::file, std::filesystem::absolute(setting).lexically_normal().string(), ""};
    // An unplugged camera is still a camera: its opening fails and says so.
    if (startsWith(setting, "/dev/")) return {CameraRoute::devicePath, setting, ""};
    if (hasScheme(setting)) 
        return refuse(QCoreApplication::translate("CameraSource", "Corvana does not open \"%1\": it takes no such address.").arg(QString::fromStdString(setting)).toStdString());
    return refuse(QCoreApplication::translate("CameraSource", "There is no camera or video file \"%1\".").arg(QString::fromStdString(setting)).toStdString());
}

}  // namespace platform
