// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/data_dir.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include "platform/paths.h"
#include "store/folder.h"

namespace fs = std::filesystem;

DataDir::DataDir() {
    previous_ = fs::current_path().string();
    std::string pattern = (fs::temp_directory_path() / "corvana-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and the pattern
    // afterwards holds the real folder name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    const fs::path source = fs::path(CORVANA_SOURCE_DIR) / "data";
    fs::create_directories(fs::path(path_) / "data" / "src");
    // Linked rather than copied: remove_all later deletes the links and leaves the source folders
    // alone. A folder missing from the source tree is skipped.
    for (const char* folder : {"images", "sound"})
        if (fs::exists(source / folder))
            fs::create_directory_symlink(source / folder, fs::path(path_) / "data" / folder);
    const fs::path font = source / "src" / "RobotoMono-Light.ttf";
    // A real copy in a real folder, so what a test writes to data/src does not reach the source
    // tree.
    if (fs::exists(font)) fs::copy_file(font, fs::path(path_) / "data" / "src" / font.filename());
    fs::current_path(path_);
    store::setConfigDir(path_ + "/data/src");
    platform::setAssetDir(path_ + "/data");
}

DataDir::~DataDir() {
    store::setConfigDir("");
    platform::setAssetDir("");
    std::error_code ignored;
    // Leaves the folder before it is deleted. The error code keeps a failure from throwing out of
    // the destructor.
    fs::current_path(previous_, ignored);
    // A test may have taken permissions away, and removal needs them. The outer folder comes
    // first, because data/src can only be reached through it.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::permissions(fs::path(path_) / "data" / "src", fs::perms::owner_all,
                    fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

bool fileExists(const std::string& path) { return fs::exists(path); }
