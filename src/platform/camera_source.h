// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace platform {

// How a camera setting is opened. Only V4L2 and FFmpeg ever open one: left to
// choose, OpenCV would also hand the text to GStreamer, which runs it as a
// pipeline (one that writes files, if it says so).
enum class CameraRoute {
    deviceIndex,  // V4L2, by number
    devicePath,   // V4L2, a character device such as /dev/video0
    file,         // FFmpeg, a video file or a named pipe, by absolute path
    address,      // FFmpeg, an http, https or rtsp stream
    refused,      // nothing is opened
};

struct CameraSource {
    CameraRoute route = CameraRoute::refused;
    // What the back end is given: the index digits, the device path, the
    // file's absolute path (so that FFmpeg never reads "name:" as one of its
    // own protocols) or the address.
    std::string target;
    // For a refused setting: why, then what Corvana opens, for the box.
    std::string refusal;
};

// The route for a camera setting (empty: device 0). Looks at the path with
// stat() only; opens nothing.
CameraSource cameraSource(const std::string& setting);

}  // namespace platform
