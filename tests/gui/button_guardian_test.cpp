// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "platform/mouse.h"
#include "support/button_holder.h"
#include "support/x_desktop.h"

namespace {

// Generous: the guardian acts within a fraction of a second, but a busy
// machine may be slow to schedule it.
bool within(std::chrono::seconds bound, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

bool buttonUp() { return !readPointer().leftDown; }


// The reading goes through this test program's own X connection, which
// stays open: a display whose last client leaves resets itself, which would
// let go of the button whatever the guardian did.
class ButtonGuardian : public ::testing::TestWithParam<int> {
protected:
    // The display outlives this test: a failure must not leave the button
    // down for the next.
    void TearDown() override { platform::xtestMouse()->release(); }
};

TEST_P(ButtonGuardian, AProgramKilledWithTheButtonDownLeavesItUp) {
    const int signo = GetParam();
    ButtonHolder holder;
    ASSERT_NE(holder.guardian(), 0);
    ASSERT_TRUE(readPointer().leftDown);

    holder.signal(signo);
    const int status = holder.wait();
    // A crash still ends the way the signal would have ended it, so that a
    // core dump is made where one is wanted.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), signo);
    EXPECT_TRUE(within(std::chrono::seconds(10), buttonUp));
    EXPECT_TRUE(within(std::chrono::seconds(10), [&] { return processEnded(holder.guardian()); }));
}

INSTANTIATE_TEST_SUITE_P(Signals, ButtonGuardian,
                         ::testing::Values(SIGKILL, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGUSR1, SIGALRM,
                                           SIGPIPE));

class ButtonGuardianExit : public ButtonGuardian {};

TEST_F(ButtonGuardianExit, EndsWithTheProgramAndLetsGoOfAButtonLeftDown) {
    ButtonHolder holder;
    ASSERT_TRUE(readPointer().leftDown);
    holder.exitNormally();
    const int status = holder.wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_TRUE(within(std::chrono::seconds(10), buttonUp));
    EXPECT_TRUE(within(std::chrono::seconds(10), [&] { return processEnded(holder.guardian()); }));
}

TEST_F(ButtonGuardianExit, KeepsNoFolderOfTheProgramOpen) {
    ButtonHolder holder;
    ASSERT_NE(holder.guardian(), 0);
    std::error_code unreadable;
    EXPECT_EQ(std::filesystem::read_symlink("/proc/" + std::to_string(holder.guardian()) + "/cwd", unreadable), "/");
}

// A crash handler cannot wait for the end of a core dump, which may take
// seconds: its one byte has the guardian let go while the program still lives.
TEST_F(ButtonGuardianExit, ACrashHandlersRequestLetsGoAtOnce) {
    ButtonHolder holder;
    ASSERT_TRUE(readPointer().leftDown);
    holder.askForReleaseNow();
    EXPECT_TRUE(within(std::chrono::seconds(10), buttonUp));
    EXPECT_FALSE(processEnded(holder.guardian()));
}

// A guardian killed before the program is replaced while the program lives,
// and the new one must hear that the button is down, or it would let
// nothing go when the program is killed in turn.
TEST_F(ButtonGuardianExit, AGuardianKilledFirstIsReplacedByOneThatLetsGo) {
    ButtonHolder holder;
    ASSERT_TRUE(readPointer().leftDown);
    const pid_t first = holder.guardian();
    ASSERT_NE(first, 0);
    ::kill(first, SIGKILL);
    pid_t second = 0;
    ASSERT_TRUE(within(std::chrono::seconds(10), [&] {
        const std::vector<pid_t> running = guardiansOf(holder.pid());
        second = running.size() == 1 && running.front() != first ? running.front() : 0;
        return second != 0;
    })) << "no new guardian was started";
    EXPECT_TRUE(readPointer().leftDown) << "the button was let go while the program still holds it";

    // The new guardian may still be loading when the program dies: on a
    // starved machine that alone can take seconds, so the bound is wide.
    holder.signal(SIGKILL);
    holder.wait();
    EXPECT_TRUE(within(std::chrono::seconds(30), buttonUp));
    EXPECT_TRUE(within(std::chrono::seconds(30), [&] { return processEnded(second); }));
}

}  // namespace
