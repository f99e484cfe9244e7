// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/camera_problem.h"

#include <QCoreApplication>
#include <cerrno>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/camera_source.h"

namespace platform {
namespace {

// Finds out, after a camera gave no picture, which message tells the user what to do.
// cameraProblem takes the route from cameraSource first, then looks at the path with stat(), and
// only a character device goes on to characterDeviceProblem and deviceProblem, which open it and
// ask the driver. Each step returns the first message that fits, and unexplainedNoPicture answers
// where errno or the node's kind settles nothing. No state is kept between calls, so the answer
// describes the device at the moment of asking, not at the moment the picture failed.
std::string permissionMessage(const std::string& path, const std::string& action) {
    return QCoreApplication::translate("CameraProblem", "Corvana may not open the camera %1: your user is not in the \"video\" group.\n"
                                       "Add it with the command\n    sudo adduser $USER video\n"
                                       "then log out and in again, and click %2 again.").arg(QString::fromStdString(path)).arg(QString::fromStdString(action)).toStdString();
}

std::string busyMessage(const std::string& path, const std::string& action) {
    return QCoreApplication::translate("CameraProblem", "The camera %1 is in use by another program.\n"
                                       "Close that program, then click %2 again.").arg(QString::fromStdString(path)).arg(QString::fromStdString(action)).toStdString();
}

// What a character device says of itself once open: not a video device at
// all, not one that captures, or one whose buffers another program holds.
std::string deviceProblem(int fd, const std::string& path, const std::string& name, const std::string& action) {
    v4l2_capability caps{};
    if (ioctl(fd, VIDIOC_QUERYCAP, &caps) != 0) return QCoreApplication::translate("CameraProblem", "%1 is not a camera: it gives no video.").arg(QString::fromStdString(path)).toStdString();
    // capabilities covers the whole physical device and device_caps this node alone, but the
    // second is filled in only when V4L2_CAP_DEVICE_CAPS is set. A webcam's metadata node can show
    // V4L2_CAP_VIDEO_CAPTURE in the first and lack it in the second.
    const unsigned int device = caps.capabilities & V4L2_CAP_DEVICE_CAPS ? caps.device_caps : caps.capabilities;
    if (!(device & V4L2_CAP_VIDEO_CAPTURE))
        return QCoreApplication::translate("CameraProblem", "%1 is not a camera picture (a camera's other device node); "
                                           "choose the camera itself.").arg(QString::fromStdString(path)).toStdString();
    // Opening and querying can succeed even while another program streams, so asking for a buffer
    // is what brings out EBUSY.
    v4l2_requestbuffers request{};
    request.count = 1;
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    if (ioctl(fd, VIDIOC_REQBUFS, &request) != 0) {
        if (errno == EBUSY) return busyMessage(path, action);
        return unexplainedNoPicture(name, action);
    }
    // A count of zero gives the buffer back, so this check does not itself hold the camera.
    request.count = 0;
    ioctl(fd, VIDIOC_REQBUFS, &request);
    return unexplainedNoPicture(name, action);
}

std::string characterDeviceProblem(const std::string& path, const std::string& name, const std::string& action) {
    // O_CLOEXEC keeps the descriptor out of any program started meanwhile.
    const int fd = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == EACCES || errno == EPERM) return permissionMessage(path, action);
        if (errno == EBUSY) return busyMessage(path, action);
        if (errno == ENODEV || errno == ENXIO) 
            return QCoreApplication::translate("CameraProblem", "There is no camera %1 any more: it was unplugged.").arg(QString::fromStdString(path)).toStdString();
        return unexplainedNoPicture(name, action);
    }
    // Kept in a variable so that the descriptor is closed whichever of deviceProblem's returns was
    // taken.
    const std::string problem = deviceProblem(fd, path, name, action);
    close(fd);
    return problem;
}

std::string missing(const std::string& setting, const std::string& path, const std::string& action) {
    // An empty setting means device 0, so it is shown as number 0 (/dev/video0), while "2" is
    // shown as number 2 (/dev/video2).
    if (setting.empty() || isDeviceIndex(setting))
        return QCoreApplication::translate("CameraProblem", "There is no camera number %1 (%2).\nConnect the camera, then click %3 again.").arg(QString::fromStdString(setting.empty() ? std::string("0") : setting)).arg(QString::fromStdString(path)).arg(QString::fromStdString(action)).toStdString();
    return QCoreApplication::translate("CameraProblem", "There is no camera %1.\nConnect the camera, then click %2 again.").arg(QString::fromStdString(path)).arg(QString::fromStdString(action)).toStdString();
}

}  // namespace

// At most five digits and nothing else: "12" passes, "-1" and "123456" do not. Empty fails too, so
// callers that take empty as device 0 test for it themselves.
bool isDeviceIndex(const std::string& setting) {
    return !setting.empty() && setting.size() < 6 && setting.find_first_not_of("0123456789") == std::string::npos;
}

std::string unexplainedNoPicture(const std::string& name, const std::string& action) {
    return QCoreApplication::translate("CameraProblem", "The %1 gave no picture.\nCheck that it is connected and not in use by "
                                       "another program, then click %2 again.").arg(QString::fromStdString(name)).arg(QString::fromStdString(action)).toStdString();
}

std::string cameraProblem(const std::string& setting, const std::string& name, const std::string& action) {
    const CameraSource source = cameraSource(setting);
    if (source.route == CameraRoute::refused) return source.refusal;
    // A stream address names nothing on this machine to look at.
    if (source.route == CameraRoute::address) return unexplainedNoPicture(name, action);
    const std::string path =
        setting.empty() || isDeviceIndex(setting) ? "/dev/video" + (setting.empty() ? "0" : setting) : setting;
    struct stat info {};
    // stat() follows links, so a by-id link is judged by the node it leads to, and one left
    // dangling gives ENOENT like a missing node.
    if (stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return missing(setting, path, action);
        // Here EACCES speaks of a folder on the way, since stat() needs no right to the file
        // itself.
        if (errno == EACCES)
            return QCoreApplication::translate("CameraProblem", "Corvana may not look into the folder of \"%1\".").arg(QString::fromStdString(path)).toStdString();
        return unexplainedNoPicture(name, action);
    }
    if (S_ISREG(info.st_mode)) {
        if (access(path.c_str(), R_OK) != 0)
            return QCoreApplication::translate("CameraProblem", "Corvana may not read the file \"%1\".").arg(QString::fromStdString(path)).toStdString();
        if (info.st_size == 0) return QCoreApplication::translate("CameraProblem", "The file \"%1\" is empty: it holds no video.").arg(QString::fromStdString(path)).toStdString();
        return QCoreApplication::translate("CameraProblem", "The file \"%1\" is not a video that Corvana can read.").arg(QString::fromStdString(path)).toStdString();
    }
    if (S_ISCHR(info.st_mode)) return characterDeviceProblem(path, name, action);
    // A pipe or socket may be a stream still to come; opening it could hang.
    return unexplainedNoPicture(name, action);
}

}  // namespace platform
