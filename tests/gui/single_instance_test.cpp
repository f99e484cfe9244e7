// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "gui/single_instance.h"

namespace {

// The process id of a process that has just ended, as a crashed copy's is.
qint64 deadProcessId() {
    const pid_t pid = fork();
    if (pid == 0) _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

TEST(SingleInstance, ASecondCopyForTheFolderAsksTheFirstToShowAndStepsBack) {
    QTemporaryDir folder;
    gui::SingleInstance first(folder.path());
    ASSERT_TRUE(first.acquire());
    QSignalSpy asked(&first, &gui::SingleInstance::showRequested);

    gui::SingleInstance second(folder.path());
    EXPECT_FALSE(second.acquire());
    EXPECT_TRUE(asked.wait(3000)) << "the running copy was never asked to show itself";
    EXPECT_EQ(asked.count(), 1);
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
