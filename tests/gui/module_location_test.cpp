// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The vision module and the assets are the program's own, found from where
// the executable lies, also where /proc is not there to say it: a module
// planted relative to the folder the program is started in never runs.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/data_dir.h"
#include "support/program_process.h"

namespace fs = std::filesystem;

namespace {

const int noNamespace = 77;

// The vision module the process `pid` has loaded, as its memory map names
// it; empty while it has none.
std::string loadedModule(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::string line;
    while (std::getline(maps, line)) {
        const std::size_t at = line.find('/');
        if (at != std::string::npos && line.find("corvana-vision.so") != std::string::npos) return line.substr(at);
    }
    return "";
}

TEST(ModuleLocation, WithoutProcADecoyBesideTheStartFolderNeverRuns) {
    const DataDir dir;
    const fs::path top = dir.path();
    // Started in top/work: ../lib/corvana and ../share/corvana are the
    // decoy's, a working module and a complete asset folder, so nothing but
    // the lookup keeps the program from using them.
    fs::create_directories(top / "work");
    fs::create_directories(top / "lib" / "corvana");
    const fs::path realModule = fs::path(CORVANA_BINARY).parent_path() / "corvana-vision.so";
    const fs::path decoy = top / "lib" / "corvana" / "corvana-vision.so";
    fs::copy_file(realModule, decoy);
    fs::create_directories(top / "share");
    fs::create_directory_symlink(fs::path(CORVANA_SOURCE_DIR) / "data", top / "share" / "corvana");
    // Tracking at launch loads the module at once.
    writeFile("data/src/settings.txt", "theme: dark\nwsize: 1280\nhsize: 720\nstartup: True\nminimizeToTray: False");
    const std::string config = (top / "data" / "src").string();
    const std::string startFolder = (top / "work").string();

    const pid_t pid = fork();
    if (pid == 0) {
        // A mount namespace of its own, with an empty /proc.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("none", "/proc", "tmpfs", 0, nullptr) != 0)
            _exit(noNamespace);
        if (chdir(startFolder.c_str()) != 0) _exit(126);
        execl(CORVANA_BINARY, CORVANA_BINARY, "--config-dir", config.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(pid, 0);
    std::string loaded;
    int status = 0;
    bool ended = false;
    waitFor([&] {
        loaded = loadedModule(pid);
        ended = waitpid(pid, &status, WNOHANG) == pid;
        return !loaded.empty() || ended;
    });
    if (ended && WIFEXITED(status) && WEXITSTATUS(status) == noNamespace)
        GTEST_SKIP() << "no mount namespace can be made here (needs root)";
    if (!ended) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    ASSERT_FALSE(loaded.empty()) << "the program loaded no vision module";
    EXPECT_TRUE(fs::equivalent(loaded, realModule)) << loaded;
}

}  // namespace
