// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/camera_list.h"

#include <QtGlobal>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/camera_source.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// A file that is missing or cannot be read gives an empty string, which the callers take as no
// answer.
std::string firstLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

// The driver's own answer; nothing where the node cannot be asked.
std::optional<bool> queriedCapture(const fs::path& node) {
    const int fd = ::open(node.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    v4l2_capability caps{};
    const int result = ::ioctl(fd, VIDIOC_QUERYCAP, &caps);
    ::close(fd);
    if (result != 0) return std::nullopt;
    // One camera can have several nodes. Where the driver fills in device_caps, those are this
    // node's own abilities, while capabilities covers the whole device and would let a node
    // without pictures pass.
    const unsigned int deviceCaps = (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities;
    return (deviceCaps & V4L2_CAP_VIDEO_CAPTURE) != 0;
}

// The driver's answer settles it either way. Only a node that cannot be opened or queried is
// judged by its index in sysfs, where 0 counts as the capture node and a missing file does not.
bool isCapture(const fs::path& root, const fs::path& sysEntry, const std::string& node) {
    if (const std::optional<bool> queried = queriedCapture(root / "dev" / node)) return *queried;
    return firstLine(sysEntry / "index") == "0";
}

// The link in dev/v4l/by-id that leads to the node, as the system names it.
std::string stablePath(const fs::path& root, const std::string& node) {
    const fs::path byId = root / "dev/v4l/by-id";
    std::error_code error;
    std::vector<std::string> links;
    for (const auto& link : fs::directory_iterator(byId, error)) {
        // Only the last part of the link's target is compared, so a relative target such as
        // ../../video0 matches video0.
        const fs::path target = fs::read_symlink(link.path(), error);
        if (!error && target.filename() == node) links.push_back(link.path().filename().string());
    }
    if (links.empty()) return "/dev/" + node;
    // Directory order is not fixed; sorting gives the same link each time when several lead to one
    // node.
    std::sort(links.begin(), links.end());
    return "/dev/v4l/by-id/" + links.front();
}

// videoN by N, so that video10 follows video9.
int nodeNumber(const std::string& node) {
    // The name must have at least five characters, or substr throws; listCameras checks for the
    // "video" prefix first. A bare "video" or "video1a" gives -1.
    const std::string digits = node.substr(5);
    return digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos ? -1 : std::stoi(digits);
}

bool sameDevice(const std::string& a, const std::string& b) {
    // Equal text matches even when the device is gone. Otherwise the file system decides,
    // following links, so a by-id link equals the /dev/videoN it leads to; a path that does not
    // exist matches nothing.
    if (a == b) return true;
    std::error_code error;
    return fs::equivalent(a, b, error) && !error;
}

}  // namespace

// Only marked for translation here: the constant itself stays English, and whoever shows it has to
// look it up in the "Settings" context.
const char* const noCameraFound = QT_TRANSLATE_NOOP("Settings", "No camera found");

std::string cameraName(const std::vector<CameraInfo>& cameras, const std::string& setting) {
    const CameraSource source = cameraSource(setting);
    switch (source.route) {
        case CameraRoute::deviceIndex:
            for (const CameraInfo& camera : cameras)
                if (sameDevice(camera.path, "/dev/video" + source.target)) return camera.name;
            return "camera device " + source.target;
        case CameraRoute::devicePath:
            for (const CameraInfo& camera : cameras)
                if (sameDevice(camera.path, setting)) return camera.name;
            return setting;
        case CameraRoute::file:
            // A path that ends in a slash has no file name, so the whole setting is shown instead.
            return fs::path(setting).filename().empty() ? setting : fs::path(setting).filename().string();
        case CameraRoute::address:
        case CameraRoute::refused:
            return setting;
    }
    return setting;
}

std::vector<CameraInfo> listCameras(const std::string& root) {
    const fs::path base(root);
    std::vector<std::pair<int, CameraInfo>> found;
    std::error_code error;
    // With the error code given, a missing folder yields an empty list rather than an exception.
    for (const auto& entry : fs::directory_iterator(base / "sys/class/video4linux", error)) {
        const std::string node = entry.path().filename().string();
        if (node.rfind("video", 0) != 0 || nodeNumber(node) < 0) continue;
        if (!isCapture(base, entry.path(), node)) continue;
        std::string name = firstLine(entry.path() / "name");
        if (name.empty()) name = node;
        found.push_back({nodeNumber(node), {name, stablePath(base, node)}});
    }
    // Sorted by the number alone, so cameras keep their node order whatever their names or by-id
    // links are.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CameraInfo> cameras;
    for (auto& camera : found) cameras.push_back(std::move(camera.second));
    return cameras;
}

// Compares the text only, unlike sameDevice: a camera listed by its by-id link is not found under
// /dev/video0.
bool cameraPresent(const std::vector<CameraInfo>& cameras, const std::string& path) {
    return std::any_of(cameras.begin(), cameras.end(), [&](const CameraInfo& c) { return c.path == path; });
}

std::string cameraLine(const CameraInfo& camera) { return camera.name + "  " + camera.path; }

}  // namespace platform
