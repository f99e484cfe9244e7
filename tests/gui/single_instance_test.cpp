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
#include <sys/wait.h>
#include <unistd.h>

#include "base/failure.h"
#include "gui/single_instance.h"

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
gui::RunningCopy secondStart(const QString& folder) {
    auto answer = std::async(std::launch::async, [folder] {
        gui::SingleInstance second(folder);
        EXPECT_FALSE(second.acquire());
        return second.runningCopy();
    });
    while (answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) QTest::qWait(10);
    return answer.get();
}

TEST(SingleInstance, ASecondCopyForTheFolderAsksTheFirstToShowAndStepsBack) {
    QTemporaryDir folder;
    gui::SingleInstance first(folder.path());
    ASSERT_TRUE(first.acquire());
    QSignalSpy asked(&first, &gui::SingleInstance::showRequested);

    EXPECT_EQ(secondStart(folder.path()), gui::RunningCopy::shown);
    EXPECT_EQ(asked.count(), 1) << "the running copy was not asked to show itself";
}

// The tracking copy answers for itself and carries on; the window stays
// out of the light's way.
TEST(SingleInstance, ATrackingCopySaysSoAndStaysHidden) {
    QTemporaryDir folder;
    gui::SingleInstance first(folder.path());
    first.isTracking = [] { return true; };
    ASSERT_TRUE(first.acquire());
    QSignalSpy asked(&first, &gui::SingleInstance::showRequested);

    EXPECT_EQ(secondStart(folder.path()), gui::RunningCopy::tracking);
    EXPECT_EQ(asked.count(), 0);
}

// A copy that holds the lock but never answers (stuck, or without its
// socket) is reported as such.
TEST(SingleInstance, ACopyThatDoesNotAnswerIsUnreachable) {
    QTemporaryDir folder;
    QLockFile held(QDir(folder.path()).filePath("corvana.lock"));
    ASSERT_TRUE(held.tryLock(0));
    EXPECT_EQ(secondStart(folder.path()), gui::RunningCopy::unreachable);
}

// The lock file's failure names its reason: here the folder is a file.
TEST(SingleInstance, ALockFileThatCannotBeMadeSaysWhy) {
    QTemporaryDir folder;
    const QString notAFolder = QDir(folder.path()).filePath("settings-folder");
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    gui::SingleInstance copy(notAFolder);
    try {
        copy.acquire();
        ADD_FAILURE() << "a lock was made inside a file";
    } catch (const base::Failure& failure) {
        EXPECT_NE(std::string(failure.what()).find("Not a directory"), std::string::npos) << failure.what();
    }
}

TEST(SingleInstance, CopiesWithTheirOwnFoldersRunSideBySide) {
    QTemporaryDir one, other;
    gui::SingleInstance first(one.path());
    gui::SingleInstance second(other.path());
    EXPECT_TRUE(first.acquire());
    EXPECT_TRUE(second.acquire());
    EXPECT_NE(gui::SingleInstance::serverName(one.path()), gui::SingleInstance::serverName(other.path()));
}

// A copy that has run for hours holds a lock file as old: its age must not
// make it look abandoned.
TEST(SingleInstance, ALongRunningCopyKeepsItsLock) {
    QTemporaryDir folder;
    gui::SingleInstance first(folder.path());
    ASSERT_TRUE(first.acquire());
    const std::filesystem::path lock = QDir(folder.path()).filePath("corvana.lock").toStdString();
    std::filesystem::last_write_time(lock, std::filesystem::last_write_time(lock) - std::chrono::hours(5));

    gui::SingleInstance second(folder.path());
    EXPECT_FALSE(second.acquire());
}

// A crashed copy leaves its lock file behind, naming a process that is gone.
TEST(SingleInstance, ALockLeftByACrashedCopyDoesNotBlock) {
    QTemporaryDir folder;
    QFile lock(QDir(folder.path()).filePath("corvana.lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QString("%1\ncorvana\n%2\n").arg(deadProcessId()).arg(QHostInfo::localHostName()).toUtf8());
    lock.close();

    gui::SingleInstance next(folder.path());
    EXPECT_TRUE(next.acquire());
}

TEST(SingleInstance, TheLockIsGoneWithTheCopyThatHeldIt) {
    QTemporaryDir folder;
    {
        gui::SingleInstance first(folder.path());
        ASSERT_TRUE(first.acquire());
    }
    gui::SingleInstance next(folder.path());
    EXPECT_TRUE(next.acquire());
}

}  // namespace
