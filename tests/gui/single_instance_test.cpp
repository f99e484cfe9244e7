// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QLockFile>
#include <QTest>
#include <chrono>
#include <future>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <poll.h>
#include <pwd.h>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "base/failure.h"
#include "shell/single_instance.h"

namespace {

// The process id of a process that has just ended, as a crashed copy's is.
qint64 deadProcessId() {
    const pid_t pid = fork();
    if (pid == 0) _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

// A second start, made on a thread of its own as another process would be,
// while this thread's event loop runs the first copy.
shell::RunningCopy secondStart(const QString& folder) {
    auto answer = std::async(std::launch::async, [folder] {
        shell::SingleInstance second(folder);
        EXPECT_FALSE(second.acquire());
        return second.runningCopy();
    });
    while (answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) QTest::qWait(10);
    return answer.get();
}

TEST(SingleInstance, ASecondCopyForTheFolderAsksTheFirstToShowAndStepsBack) {
    QTemporaryDir folder;
    shell::SingleInstance first(folder.path());
    ASSERT_TRUE(first.acquire());
    QSignalSpy asked(&first, &shell::SingleInstance::showRequested);

    EXPECT_EQ(secondStart(folder.path()), shell::RunningCopy::shown);
    EXPECT_EQ(asked.count(), 1) << "the running copy was not asked to show itself";
}

// The tracking copy answers for itself and carries on; the window stays
// out of the light's way.
TEST(SingleInstance, ATrackingCopySaysSoAndStaysHidden) {
    QTemporaryDir folder;
    shell::SingleInstance first(folder.path());
    first.isTracking = [] { return true; };
    ASSERT_TRUE(first.acquire());
    QSignalSpy asked(&first, &shell::SingleInstance::showRequested);

    EXPECT_EQ(secondStart(folder.path()), shell::RunningCopy::tracking);
    EXPECT_EQ(asked.count(), 0);
}

// A copy that holds the lock but never answers (stuck, or without its
// socket) is reported as such.
TEST(SingleInstance, ACopyThatDoesNotAnswerIsUnreachable) {
    QTemporaryDir folder;
    QLockFile held(QDir(folder.path()).filePath("corvana.lock"));
    ASSERT_TRUE(held.tryLock(0));
    EXPECT_EQ(secondStart(folder.path()), shell::RunningCopy::unreachable);
}

// The lock file's failure names its reason: here the folder is a file.
TEST(SingleInstance, ALockFileThatCannotBeMadeSaysWhy) {
    QTemporaryDir folder;
    const QString notAFolder = QDir(folder.path()).filePath("settings-folder");
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    shell::SingleInstance copy(notAFolder);
    try {
        copy.acquire();
        ADD_FAILURE() << "a lock was made inside a file";
    } catch (const base::Failure& failure) {
        EXPECT_NE(std::string(failure.what()).find("Not a directory"), std::string::npos) << failure.what();
    }
}

TEST(SingleInstance, CopiesWithTheirOwnFoldersRunSideBySide) {
    QTemporaryDir one, other;
    shell::SingleInstance first(one.path());
    shell::SingleInstance second(other.path());
    EXPECT_TRUE(first.acquire());
    EXPECT_TRUE(second.acquire());
    EXPECT_NE(shell::SingleInstance::serverName(one.path()), shell::SingleInstance::serverName(other.path()));
}

// A copy that has run for hours holds a lock file as old: its age must not
// make it look abandoned.
TEST(SingleInstance, ALongRunningCopyKeepsItsLock) {
    QTemporaryDir folder;
    shell::SingleInstance first(folder.path());
    ASSERT_TRUE(first.acquire());
    const std::filesystem::path lock = QDir(folder.path()).filePath("corvana.lock").toStdString();
    std::filesystem::last_write_time(lock, std::filesystem::last_write_time(lock) - std::chrono::hours(5));

    shell::SingleInstance second(folder.path());
    EXPECT_FALSE(second.acquire());
}

// A crashed copy leaves its lock file behind, naming a process that is gone.
TEST(SingleInstance, ALockLeftByACrashedCopyDoesNotBlock) {
    QTemporaryDir folder;
    QFile lock(QDir(folder.path()).filePath("corvana.lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QString("%1\ncorvana\n%2\n").arg(deadProcessId()).arg(QHostInfo::localHostName()).toUtf8());
    lock.close();

    shell::SingleInstance next(folder.path());
    EXPECT_TRUE(next.acquire());
}

TEST(SingleInstance, TheLockIsGoneWithTheCopyThatHeldIt) {
    QTemporaryDir folder;
    {
        shell::SingleInstance first(folder.path());
        ASSERT_TRUE(first.acquire());
    }
    shell::SingleInstance next(folder.path());
    EXPECT_TRUE(next.acquire());
}

// A runtime folder of the test's own in XDG_RUNTIME_DIR, and TMPDIR pointed
// into the same scratch folder; both put back afterwards.
class SocketPlace : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
            const char* value = std::getenv(name);
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "corvana-socket-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        scratch = pattern;
        runtime = scratch / "runtime";
        std::filesystem::create_directory(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        setenv("TMPDIR", (scratch / "tmp").c_str(), 1);
        std::filesystem::create_directory(scratch / "tmp");
    }
    void TearDown() override {
        for (const auto& [name, value] : saved) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
        std::filesystem::remove_all(scratch);
    }
    std::filesystem::path socketIn(const std::filesystem::path& folder) const {
        return folder / shell::SingleInstance::serverName(config.path()).toStdString();
    }

    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    std::filesystem::path scratch, runtime;
    QTemporaryDir config;
};

TEST_F(SocketPlace, TheSocketIsInTheRuntimeFolderAndGoesWithTheCopy) {
    {
        shell::SingleInstance first(config.path());
        ASSERT_TRUE(first.acquire());
        EXPECT_EQ(first.problem(), "");
        EXPECT_TRUE(std::filesystem::is_socket(socketIn(runtime)));
        EXPECT_EQ(secondStart(config.path()), shell::RunningCopy::shown);
    }
    EXPECT_FALSE(std::filesystem::exists(socketIn(runtime))) << "the socket outlived its copy";
    EXPECT_TRUE(std::filesystem::is_empty(scratch / "tmp"));
}

// Without XDG_RUNTIME_DIR the program makes a folder of its own, closed to
// other accounts.
TEST_F(SocketPlace, WithoutARuntimeFolderTheSocketIsInAPrivateFolder) {
    unsetenv("XDG_RUNTIME_DIR");
    const std::filesystem::path own = scratch / "tmp" / ("corvana-" + std::to_string(getuid()));
    shell::SingleInstance first(config.path());
    ASSERT_TRUE(first.acquire());
    EXPECT_EQ(first.problem(), "");
    struct stat info {};
    ASSERT_EQ(lstat(own.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    EXPECT_TRUE(std::filesystem::is_socket(socketIn(own)));
    EXPECT_EQ(secondStart(config.path()), shell::RunningCopy::shown);
}

// What another account (or an accident) left where the socket goes: the
// first copy runs without a socket and says why, leaving it as it is; a
// second start says why too and sends nothing.
TEST_F(SocketPlace, APlaceHeldByAnythingElseIsReportedAndLeftAlone) {
    const std::filesystem::path elsewhere = scratch / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    std::filesystem::permissions(elsewhere, std::filesystem::perms::owner_all);
    const std::filesystem::path shared = scratch / "shared";
    std::filesystem::create_directory(shared);
    std::filesystem::permissions(shared, std::filesystem::perms::owner_all | std::filesystem::perms::others_exec |
                                           std::filesystem::perms::others_read);
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path& socket)> plant;
        const char* said;
    } cases[] = {
        {"a file", [](const auto& socket) { std::ofstream(socket) << "mine"; }, "is taken by a file"},
        {"a folder", [](const auto& socket) { std::filesystem::create_directory(socket); }, "is taken by a folder"},
        {"a link", [&](const auto& socket) { std::filesystem::create_symlink(elsewhere / "s", socket); },
         "is taken by a symbolic link"},
        {"a linked runtime folder",
         [&](const auto&) {
             std::filesystem::create_directory_symlink(elsewhere, scratch / "linked");
             setenv("XDG_RUNTIME_DIR", (scratch / "linked").c_str(), 1);
         },
         "it is a symbolic link"},
        {"a runtime folder open to others", [&](const auto&) { setenv("XDG_RUNTIME_DIR", shared.c_str(), 1); },
         "other accounts may use it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const std::filesystem::path socket = runtime / shell::SingleInstance::serverName(folder.path()).toStdString();
        c.plant(socket);
        const auto before = std::filesystem::symlink_status(socket).type();
        {
            shell::SingleInstance first(folder.path());
            ASSERT_TRUE(first.acquire()) << "the copy would not run";
            EXPECT_NE(first.problem().find(c.said), std::string::npos) << first.problem();
            auto answer = std::async(std::launch::async, [&folder] {
                shell::SingleInstance second(folder.path());
                EXPECT_FALSE(second.acquire());
                return std::make_pair(second.runningCopy(), second.problem());
            });
            while (answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) QTest::qWait(10);
            const auto [copy, problem] = answer.get();
            EXPECT_EQ(copy, shell::RunningCopy::untrusted);
            EXPECT_NE(problem.find(c.said), std::string::npos) << problem;
        }
        EXPECT_EQ(std::filesystem::symlink_status(socket).type(), before) << "what was there was touched";
        EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
}

uid_t nobody() {
    const passwd* entry = getpwnam("nobody");
    return entry ? entry->pw_uid : 65534;
}

bool becomeNobody(uid_t uid) { return setgroups(0, nullptr) == 0 && setgid(uid) == 0 && setuid(uid) == 0; }

sockaddr_un addressOf(const std::filesystem::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    return address;
}

// The exit status of `pid`, while this thread's event loop runs the copy.
int endOf(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) QTest::qWait(10);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// File modes alone may let another account reach the socket (a runtime
// folder opened up by mistake): the copy still answers it nothing.
TEST_F(SocketPlace, ACallerOfAnotherAccountIsNeitherAnsweredNorObeyed) {
    if (getuid() != 0) GTEST_SKIP() << "becoming another account needs root";
    shell::SingleInstance first(config.path());
    ASSERT_TRUE(first.acquire());
    QSignalSpy asked(&first, &shell::SingleInstance::showRequested);
    for (const auto& folder : {scratch, runtime}) chmod(folder.c_str(), 0711);
    chmod(socketIn(runtime).c_str(), 0666);
    const sockaddr_un address = addressOf(socketIn(runtime));
    const uid_t other = nobody();

    const pid_t caller = fork();
    if (caller == 0) {
        // 0: the copy hung up without a word; 1: it answered; 2: no connection.
        if (!becomeNobody(other)) _exit(3);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) _exit(2);
        if (write(fd, "show\n", 5) != 5) _exit(2);
        pollfd ready{fd, POLLIN, 0};
        char byte = 0;
        _exit(poll(&ready, 1, 10000) > 0 && read(fd, &byte, 1) == 1 ? 1 : 0);
    }
    ASSERT_GT(caller, 0);
    EXPECT_EQ(endOf(caller), 0);
    EXPECT_EQ(asked.count(), 0);
    // With the folder closed again, the user's own next start is answered.
    chmod(runtime.c_str(), 0700);
    EXPECT_EQ(secondStart(config.path()), shell::RunningCopy::shown);
}

// A socket in the right place that another account listens on: the second
// start tells the user and sends nothing, not even its request.
TEST_F(SocketPlace, AListenerOfAnotherAccountIsToldNothing) {
    if (getuid() != 0) GTEST_SKIP() << "becoming another account needs root";
    QLockFile held(QDir(config.path()).filePath("corvana.lock"));
    ASSERT_TRUE(held.tryLock(0));
    const sockaddr_un address = addressOf(socketIn(runtime));
    const uid_t other = nobody();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);

    const pid_t listener = fork();
    if (listener == 0) {
        // Bound by this account, so that the file is this user's; listening,
        // and so answering, as the other.
        // 0: the caller hung up without a word; 1: it said something; 2: no caller.
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || !becomeNobody(other) ||
            listen(fd, 1) != 0)
            _exit(3);
        if (write(ready[1], "r", 1) != 1) _exit(3);
        pollfd waiting{fd, POLLIN, 0};
        if (poll(&waiting, 1, 30000) <= 0) _exit(2);
        const int caller = accept(fd, nullptr, nullptr);
        pollfd said{caller, POLLIN, 0};
        char byte = 0;
        _exit(poll(&said, 1, 10000) > 0 && read(caller, &byte, 1) == 1 ? 1 : 0);
    }
    ASSERT_GT(listener, 0);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    close(ready[1]);

    shell::SingleInstance second(config.path());
    EXPECT_FALSE(second.acquire());
    EXPECT_EQ(second.runningCopy(), shell::RunningCopy::untrusted);
    EXPECT_NE(second.problem().find("another account (user id " + std::to_string(other) + ")"), std::string::npos)
        << second.problem();
    EXPECT_EQ(endOf(listener), 0);
}

}  // namespace
