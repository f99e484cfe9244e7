// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace platform {

// A capture device as the user knows it.
struct CameraInfo {
    std::string name;  // the driver's card name, "HD Webcam C270"
    std::string path;  // /dev/v4l/by-id/... where a link there leads to the node, else /dev/videoN
};

// The capture devices under `root` ("/" on a real system; tests point it at
// a fake tree), ordered by node number. Names come from
// sys/class/video4linux/videoN/name. A node is a capture device when
// VIDIOC_QUERYCAP's device_caps has V4L2_CAP_VIDEO_CAPTURE; where the query
// cannot run (the node cannot be opened, or is no device, as in a fake tree)
// the sysfs `index` attribute decides: a camera's capture node is index 0,
// its metadata node index 1.
std::vector<CameraInfo> listCameras(const std::string& root = "/");

// The path names one of the devices listed.
bool cameraPresent(const std::vector<CameraInfo>& cameras, const std::string& path);

// What the user is told when there is no capture device: "No camera found".
extern const char* const noCameraFound;

// A camera setting as the user knows it: the name of the listed camera whose
// device it names, "camera device N" for an index, a file by its name and an
// address as it is.
std::string cameraName(const std::vector<CameraInfo>& cameras, const std::string& setting);

// One line of --list-cameras: "HD Webcam C270  /dev/v4l/by-id/...".
std::string cameraLine(const CameraInfo& camera);

}  // namespace platform
