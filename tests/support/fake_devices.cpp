// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_devices.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

void write(const fs::path& file, const std::string& text) {
    // Makes the missing parent folders first, since opening the stream would not create them.
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// One fake node takes three files: the card name and index under sysfs, and an empty file in dev.
void node(const fs::path& root, const std::string& name, const std::string& card, int index) {
    write(root / "sys/class/video4linux" / name / "name", card + "\n");
    write(root / "sys/class/video4linux" / name / "index", std::to_string(index) + "\n");
    write(root / "dev" / name, "");
}

}  // namespace

FakeDevices::FakeDevices() {
    const fs::path root = folder_.path().toStdString();
    node(root, "video0", "HD Webcam C270", 0);
    // Same card name as video0, so only the index tells the two apart.
    node(root, "video1", "HD Webcam C270", 1);
    node(root, "video10", "Integrated Camera", 0);
    fs::create_directories(root / "dev/v4l/by-id");
    // The target is relative to the link's own folder: two steps up from dev/v4l/by-id is dev, so
    // the link stays inside the temporary root.
    fs::create_symlink("../../video0", root / "dev/v4l/by-id/usb-046d_0825_A1B2C3-video-index0");
    fs::create_symlink("../../video1", root / "dev/v4l/by-id/usb-046d_0825_A1B2C3-video-index1");
}
