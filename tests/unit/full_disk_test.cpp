// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/failure.h"
#include "store/conf_file.h"
#include "store/profile.h"
#include "store/settings.h"
#include "store/textfile.h"
#include "support/data_dir.h"

namespace fs = std::filesystem;

namespace {

const std::string oldSettings = "theme: light\nwsize: 1366\nhsize: 768\nstartup: True\nminimizeToTray: False";
const std::string oldProfile =
    "points: [[598, 91], [95, 412], [102, 87], [590, 405]]\nmaskparams: [array([100,  50,  20]), array([130, 255, 255])]";

// The data folder with no room left for a save of its real size. Where the
// tests may mount a file system it is a small tmpfs filled to the brim, which
// fails as a full disk does; elsewhere a file size limit of zero bytes stands
// in for it, and the reason the save gives is the kernel's for that limit.
class FullDisk : public ::testing::Test {
protected:
    DataDir dir;
    bool mounted = false;

    void SetUp() override {
        mounted = mount("tmpfs", "data/src", "tmpfs", 0, "size=64k") == 0;
        if (!mounted)
            std::cout << "[ NOTE     ] cannot mount a tmpfs here (" << std::strerror(errno)
                      << "); a file size limit stands in for the full disk\n";
    }

    void TearDown() override {
        if (mounted) umount2((dir.path() + "/data/src").c_str(), MNT_DETACH);
    }

    std::string expectedReason() const { return std::strerror(mounted ? ENOSPC : EFBIG); }

    // Takes every free block of the tmpfs but the given number.
    void fill(int blocksLeft = 0) {
        if (!mounted) return;
        for (int i = 0; i < blocksLeft; ++i) writeFile("data/src/spare" + std::to_string(i), std::string(blockSize, 's'));
        {
            std::ofstream filler("data/src/filler", std::ios::binary);
            const std::string block(512, 'f');
            while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
            }
        }
        for (int i = 0; i < blocksLeft; ++i) fs::remove("data/src/spare" + std::to_string(i));
    }

    static constexpr std::size_t blockSize = 4096;

    // Runs the save in a child process, where the file size limit cannot
    // reach the test itself, and brings back the failure it reported.
    std::string failureOfSave(const std::function<void()>& save) {
        int reply[2];
        if (pipe(reply) != 0) return "no pipe";
        const pid_t child = fork();
        if (child == 0) {
            close(reply[0]);
            if (!mounted) {
                signal(SIGXFSZ, SIG_IGN);
                const rlimit none{0, 0};
                setrlimit(RLIMIT_FSIZE, &none);
            }
            std::string failure = "no failure";
            try {
                save();
            } catch (const base::Failure& e) {
                failure = e.what();
            }
            [[maybe_unused]] const ssize_t n = write(reply[1], failure.data(), failure.size());
            _exit(0);
        }
        close(reply[1]);
        std::string failure;
        char chunk[256];
        for (ssize_t n; (n = read(reply[0], chunk, sizeof chunk)) > 0;) failure.append(chunk, static_cast<size_t>(n));
        close(reply[0]);
        waitpid(child, nullptr, 0);
        return failure;
    }

    std::vector<std::string> savedFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator("data/src")) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("settings.txt", 0) == 0 || name.rfind("profile.txt", 0) == 0 ||
                name.rfind("corvana.conf", 0) == 0)
                names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Every way the program saves a data file: the settings page, the calibration
// and the start-up repair. Each must say why it failed and leave the old text.
TEST_F(FullDisk, ASaveFailsWithTheRealReasonAndTheOldTextStays) {
    const std::string sixthEmptyLine = oldSettings + "\n\n";
    const struct {
        const char* name;
        std::string settingsBefore;
        std::function<void()> save;
        const char* file;
    } cases[] = {
        {"settings page", oldSettings,
         [] { store::writeSettings({store::Theme::dark, "1920", "1080", false, true}); },
         "data/src/settings.txt"},
        {"calibration", oldSettings,
         [] { store::writeProfile({{{1, 2}, {3, 4}, {5, 6}, {7, 8}}, {{0, 0, 0}, {255, 255, 255}}}); },
         "data/src/profile.txt"},
        {"start-up repair", sixthEmptyLine, [] { store::validateFiles(1920, 1080); }, "data/src/settings.txt"},
    };
    writeFile("data/src/profile.txt", oldProfile);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("data/src/settings.txt", c.settingsBefore);
        fill();
        const std::string failure = failureOfSave(c.save);
        EXPECT_NE(failure.find(c.file), std::string::npos) << failure;
        EXPECT_NE(failure.find(expectedReason()), std::string::npos) << failure;
        EXPECT_EQ(readFile("data/src/settings.txt"), c.settingsBefore);
        EXPECT_EQ(readFile("data/src/profile.txt"), oldProfile);
        // Looked for before anything is cleaned up: a backup cut short by
        // the full disk must not stay behind as if it held the old text.
        EXPECT_EQ(savedFiles(), (std::vector<std::string>{"profile.txt", "settings.txt"}))
            << "a temporary file or a partial backup stayed";
        std::error_code ignored;
        fs::remove("data/src/filler", ignored);
    }
}

// The settings page's save writes settings.txt and corvana.conf. With too
// little room for both, neither changes and the reason is given; with room,
// both do. The user's comments make corvana.conf three blocks long, so a
// save needs four: one for each new text beside the old ones.
TEST_F(FullDisk, ASaveOfTheSettingsIsAllOrNothingWhateverRoomIsLeft) {
    std::string oldConf;
    while (oldConf.size() < 2 * blockSize + blockSize / 2)
        oldConf += "; a note of the user's own, kept through every save of the settings page\n";
    oldConf += "[pointer]\nsteadiness=20\n";
    store::Settings chosen = store::parseSettings(oldSettings);
    chosen.width = "1920";
    chosen.steadiness = 60;
    const std::string newSettings = store::settingsText(chosen);
    for (int blocksLeft = 0; blocksLeft <= (mounted ? 4 : 0); ++blocksLeft) {
        SCOPED_TRACE(std::to_string(blocksLeft) + " blocks left");
        writeFile("data/src/settings.txt", oldSettings);
        writeFile("data/src/corvana.conf", oldConf);
        fill(blocksLeft);
        const std::string failure = failureOfSave([&chosen] { store::writeSettings(chosen); });
        if (blocksLeft < 4) {
            EXPECT_NE(failure.find("Cannot write the file " + dir.path() + "/data/src/"), std::string::npos) << failure;
            EXPECT_NE(failure.find(expectedReason()), std::string::npos) << failure;
            EXPECT_EQ(readFile("data/src/settings.txt"), oldSettings);
            EXPECT_EQ(readFile("data/src/corvana.conf"), oldConf);
        } else {
            EXPECT_EQ(failure, "no failure");
            EXPECT_EQ(readFile("data/src/settings.txt"), newSettings);
            EXPECT_EQ(store::readConf().steadiness, 60);
            EXPECT_EQ(readFile("data/src/corvana.conf").find(oldConf.substr(0, oldConf.find("[pointer]"))), 0u);
        }
        EXPECT_EQ(savedFiles(), (std::vector<std::string>{"corvana.conf", "settings.txt"})) << "a temporary file stayed";
        fs::remove("data/src/filler");
    }
}

}  // namespace
