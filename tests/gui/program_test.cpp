#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "store/settings.h"
#include "support/data_dir.h"

namespace {

pid_t startProgram() {
    const pid_t pid = fork();
    if (pid == 0) {
        execl(CORVANA_BINARY, CORVANA_BINARY, static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

bool waitFor(const std::function<bool()>& condition) {
    for (int i = 0; i < 300; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// The program as a new user meets it: a first start in an empty data folder
// creates both files, keeps running, and a termination request ends it.
TEST(Program, FirstStartCreatesTheDataFilesAndEndsOnRequest) {
    DataDir dir;
    const pid_t pid = startProgram();
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(waitFor([] { return fileExists("data/src/settings.txt") && fileExists("data/src/profile.txt"); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the program ended by itself";

    EXPECT_TRUE(store::settingsValid(readFile("data/src/settings.txt")));
    EXPECT_EQ(readFile("data/src/profile.txt"), "points: \nmaskparams: ");

    kill(pid, SIGTERM);
    ASSERT_TRUE(waitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM);
}

}  // namespace
