// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/failure.h"
#include "store/textfile.h"
#include "support/data_dir.h"
#include "support/failure_of.h"

namespace fs = std::filesystem;

namespace {


TEST(SplitLines, TakesEveryLineBreakAlike) {
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\n\n", {"a", ""}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"\n", {""}},
        {"a\r\n", {"a"}},
        {"a\r\r\n", {"a", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(store::splitLines(c.text), c.lines) << c.text;
}

TEST(WholeFileWrite, ReplacesTheContentWithExactlyTheBytesGiven) {
    DataDir dir;
    writeFile("data/src/settings.txt", "a much longer old content than the new one");
    store::writeWhole("data/src/settings.txt", "new\nlines");
    EXPECT_EQ(readFile("data/src/settings.txt"), "new\nlines");
}

TEST(WholeFileWrite, FailureNamesTheFileAndChangesNothing) {
    DataDir dir;
    fs::create_directory("data/src/settings.txt");
    const std::string failure = failureOf([] { store::writeWhole("data/src/settings.txt", "text"); });
    EXPECT_NE(failure.find("data/src/settings.txt"), std::string::npos) << failure;
    EXPECT_TRUE(fs::is_directory("data/src/settings.txt"));
}

// A save cut short part way (the writer killed, or the disk full) must leave
// the old file whole. The file size limit stops the writer after its first
// bytes: by default the kernel kills it there; ignoring the signal turns the
// stop into a failed write.
TEST(WholeFileWrite, ASaveCutShortLeavesTheOldFileIntact) {
    const struct {
        bool killed;
    } cases[] = {{true}, {false}};
    for (const auto& c : cases) {
        DataDir dir;
        const std::string old = "theme: dark\nwsize: 1\nhsize: 1\nstartup: False\nminimizeToTray: False";
        writeFile("data/src/settings.txt", old);

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (!c.killed) signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{1 << 16, 1 << 16};
            setrlimit(RLIMIT_FSIZE, &limit);
            try {
                store::writeWhole("data/src/settings.txt", std::string(1 << 20, 'x'));
            } catch (const base::Failure&) {
                _exit(3);
            }
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (c.killed) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << "the failed write was not reported";
        }
        EXPECT_EQ(readFile("data/src/settings.txt"), old);
    }
}

}  // namespace
