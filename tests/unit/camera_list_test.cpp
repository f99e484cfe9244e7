// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/camera_list.h"
#include "support/fake_devices.h"

namespace {

// Reads cameras from a made-up device tree and checks the names, paths and lines shown for them,
// then how a camera setting is turned into a name for the user. The list is made first and passed
// to the lookups, so no real camera is needed.
TEST(CameraList, NamesCaptureNodesOnlyWithTheirStablePaths) {
    const FakeDevices devices;
    const std::vector<platform::CameraInfo> cameras = platform::listCameras(devices.root());
    // ASSERT, not EXPECT: the lines below index both entries and must not run on a shorter list.
    ASSERT_EQ(cameras.size(), 2u);
    EXPECT_EQ(cameras[0].name, "HD Webcam C270");
    EXPECT_EQ(cameras[0].path, "/dev/v4l/by-id/usb-046d_0825_A1B2C3-video-index0");
    EXPECT_EQ(cameras[1].name, "Integrated Camera");
    EXPECT_EQ(cameras[1].path, "/dev/video10");
    EXPECT_TRUE(platform::cameraPresent(cameras, "/dev/video10"));
    EXPECT_FALSE(platform::cameraPresent(cameras, "/dev/video1"));
    EXPECT_EQ(platform::cameraLine(cameras[1]), "Integrated Camera  /dev/video10");
}

TEST(CameraList, AFolderWithoutDevicesListsNone) {
    EXPECT_TRUE(platform::listCameras("/nonexistent-root").empty());
}

// A camera setting by the name the user knows it by.
TEST(CameraList, ASettingIsNamedAsTheUserKnowsIt) {
    const FakeDevices devices;
    const std::vector<platform::CameraInfo> cameras = platform::listCameras(devices.root());
    // A path found in the list gives the camera's name, an unlisted one stays as typed. An address
    // stays whole, while an existing file is cut to its last part, here cue.mp3.
    const std::pair<std::string, std::string> cases[] = {
        {"", "camera device 0"},
        {"2", "camera device 2"},
        {"/dev/video10", "Integrated Camera"},
        {"/dev/v4l/by-id/usb-046d_0825_A1B2C3-video-index0", "HD Webcam C270"},
        {"/dev/video7", "/dev/video7"},
        {"https://cam.local/stream.mjpg", "https://cam.local/stream.mjpg"},
        {"missing.avi", "missing.avi"},
        {CORVANA_SOURCE_DIR "/tests/fixtures/cue.mp3", "cue.mp3"},
    };
    for (const auto& [setting, name] : cases) EXPECT_EQ(platform::cameraName(cameras, setting), name) << setting;
}

}  // namespace
