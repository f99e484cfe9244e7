// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "base/failure.h"

namespace gui {
namespace {

const char* const showRequest = "show\n";
const char* const trackingAnswer = "tracking\n";
const char* const shownAnswer = "shown\n";
const int socketWaitMs = 1000;
// The running copy answers from its event loop, which nothing blocks.
const int answerWaitMs = 3000;
// The first copy takes the lock before it listens; a second copy started in
// that moment tries this often, a tenth of a second apart, to reach it.
const int connectAttempts = 20;
const int attemptGapMs = 100;

}  // namespace

SingleInstance::SingleInstance(const QString& configDir)
    : configDir_(configDir), lock_(QDir(configDir).filePath("corvana.lock")) {
    // The owner's process id alone decides: a crashed copy's lock is taken
    // over, a running copy's never is. Qt would also take any lock older than
    // 30 s for stale where the folder's file system has no flock to say the
    // owner still holds it.
    lock_.setStaleLockTime(0);
}

QString SingleInstance::serverName(const QString& configDir) {
    // Socket paths are short; the folder's hash keeps the name within bounds
    // and the user id keeps two users' copies apart in the shared folder.
    const QByteArray hash = QCryptographicHash::hash(QDir::cleanPath(configDir).toUtf8(), QCryptographicHash::Sha1);
    return QString("corvana-%1-%2").arg(getuid()).arg(QString::fromLatin1(hash.toHex().left(16)));
}

bool SingleInstance::acquire() {
    if (!lock_.tryLock(0)) {
        if (lock_.error() != QLockFile::LockFailedError) throw base::Failure(lockProblem());
        runningCopy_ = askRunningCopyToShow();
        return false;
    }
    // Holding the lock, any socket of that name was left by a crashed copy.
    const QString name = serverName(configDir_);
    QLocalServer::removeServer(name);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::answer);
    // Without the socket the copy still runs alone; a second start then only
    // finds the lock and ends, without raising this window.
    server_.listen(name);
    return true;
}

std::string SingleInstance::lockProblem() const {
    const std::string folder = configDir_.toStdString();
    if (lock_.error() == QLockFile::PermissionError)
        return "Corvana may not write in its configuration folder " + folder +
               ", so it cannot make its lock file there.\nCheck the folder's owner and permissions.";
    // Qt names no cause here; making a file beside it tells the system's own.
    const std::string probe = QDir(configDir_).filePath(".corvana-lock-probe").toStdString();
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const int cause = errno;
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.c_str());
        return "Corvana could not make its lock file in the configuration folder " + folder + ".";
    }
    return "Corvana could not make its lock file in the configuration folder " + folder + ": " +
           std::strerror(cause) + ".";
}

RunningCopy SingleInstance::askRunningCopyToShow() {
    const QString name = serverName(configDir_);
    for (int attempt = 0; attempt < connectAttempts; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(socketWaitMs)) {
            socket.write(showRequest);
            socket.waitForBytesWritten(socketWaitMs);
            QByteArray reply;
            while (!reply.contains('\n') && socket.waitForReadyRead(answerWaitMs)) reply += socket.readAll();
            socket.disconnectFromServer();
            if (reply.startsWith(trackingAnswer)) return RunningCopy::tracking;
            if (reply.startsWith(shownAnswer)) return RunningCopy::shown;
            return RunningCopy::unreachable;
        }
        QThread::msleep(attemptGapMs);
    }
    return RunningCopy::unreachable;
}

void SingleInstance::answer() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        const auto read = [this, socket] {
            if (!socket->readAll().contains("show")) return;
            const bool tracking = isTracking && isTracking();
            socket->write(tracking ? trackingAnswer : shownAnswer);
            socket->flush();
            if (!tracking) emit showRequested();
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A quick caller's request may be in before the connection is taken.
        if (socket->bytesAvailable() > 0) read();
    }
}

}  // namespace gui
