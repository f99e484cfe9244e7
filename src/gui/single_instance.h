// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

namespace gui {

// One copy of the program per configuration folder, so that two copies never
// drive the mouse at once while copies with their own --config-dir folders
// stay free to run side by side. The first copy holds a lock file in the
// folder and listens on a local socket named after the folder; a later copy
// finds the lock taken, asks the first to show itself, and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& configDir);

    // True when this copy is the first for the folder and now holds it. False
    // when another copy runs: it has been asked to show itself. Throws
    // base::Failure when the lock file cannot be made at all.
    bool acquire();

    // The socket's name, the same for every copy that uses this folder.
    static QString serverName(const QString& configDir);

signals:
    // Another copy started for the same folder and ended at once.
    void showRequested();

private:
    void askRunningCopyToShow();
    void answer();

    QString configDir_;
    QLockFile lock_;
    QLocalServer server_;
};

}  // namespace gui
