// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <map>
#include <memory>
#include <functional>
#include <string>

class QSocketNotifier;

namespace shell {

// What the copy already running for the folder said to a later start.
enum class RunningCopy {
    shown,        // it brought its window to the front
    tracking,     // it is tracking and keeps its window out of the light's way
    unreachable,  // it holds the lock but did not answer
    untrusted,    // the socket's folder, the socket or what answers it is not this user's
};

// One copy of the program per configuration folder, so that two copies never
// drive the mouse at once while copies with their own --config-dir folders
// stay free to run side by side. The first copy holds a lock file in the
// folder and listens on a local socket named after the folder, in a folder
// only this user can reach (socketPlace); a later copy finds the lock taken,
// asks the first to show itself, and ends. Each side talks only to a process
// of the same user.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& configDir);
    ~SingleInstance() override;

    // True when this copy is the first for the folder and now holds it. False
    // when another copy runs: it has been asked to show itself, and
    // runningCopy() says what it answered. Throws base::Failure, naming the
    // reason, when the lock file cannot be made at all.
    bool acquire();

    RunningCopy runningCopy() const { return runningCopy_; }

    // Why the socket is not used, for the user: after acquire() returned
    // true, this copy runs without it; with RunningCopy::untrusted, why the
    // running copy was not asked. Empty when all went well.
    const std::string& problem() const { return problem_; }

    // Asked when another start comes: while it says true, the answer is that
    // this copy is tracking, and the window is not shown.
    std::function<bool()> isTracking;

    // The socket's name, the same for every copy of this user that uses this
    // folder.
    static QString serverName(const QString& configDir);

signals:
    // Another copy started for the same folder and ended at once.
    void showRequested();

private:
    struct Caller;

    RunningCopy askRunningCopyToShow();
    void listen();
    void takeCallers();
    void readFrom(int caller);
    void hangUp(int caller);
    std::string lockProblem() const;

    QString configDir_;
    QLockFile lock_;
    int listener_ = -1;
    std::string socketPath_;
    QSocketNotifier* listening_ = nullptr;
    std::map<int, std::unique_ptr<Caller>> callers_;
    RunningCopy runningCopy_ = RunningCopy::shown;
    std::string problem_;
};

}  // namespace shell
