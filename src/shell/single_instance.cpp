// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/single_instance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QSocketNotifier>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "base/failure.h"
#include "shell/exit.h"
#include "shell/single_instance_folder.h"

namespace shell {
namespace {

const char* const showRequest = "show\n";
const char* const trackingAnswer = "tracking\n";
const char* const shownAnswer = "shown\n";
// The running copy answers from its event loop, which nothing blocks.
const int answerWaitMs = 3000;
// The first copy takes the lock before it listens; a second copy started in
// that moment tries this often, a tenth of a second apart, to reach it.
const int connectAttempts = 20;
const int attemptGapMs = 100;

// False when the path is too long for a socket address.
bool addressOf(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

int connectedTo(const std::string& path) {
    sockaddr_un address;
    if (!addressOf(path, address)) return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) return fd;
    ::close(fd);
    return -1;
}

// The answer line, or what came before the running copy fell silent.
QByteArray answerOn(int fd) {
    if (::send(fd, showRequest, std::strlen(showRequest), MSG_NOSIGNAL) < 0) return {};
    QByteArray reply;
    pollfd ready{fd, POLLIN, 0};
    while (!reply.contains('\n') && ::poll(&ready, 1, answerWaitMs) > 0) {
        char chunk[64];
        const ssize_t n = ::read(fd, chunk, sizeof(chunk));
        if (n <= 0) break;
        reply.append(chunk, static_cast<int>(n));
    }
    return reply;
}

// A listening socket at `path`, in a folder only this user may enter; -1,
// with errno set, when any step fails.
int listeningAt(const std::string& path) {
    sockaddr_un address;
    if (!addressOf(path, address)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
        ::chmod(path.c_str(), S_IRUSR | S_IWUSR) == 0 && ::listen(fd, SOMAXCONN) == 0)
        return fd;
    const int cause = errno;
    ::close(fd);
    ::unlink(path.c_str());
    errno = cause;
    return -1;
}

}  // namespace

// One later start on the line: its notifier and what it has said so far.
struct SingleInstance::Caller {
    QSocketNotifier* notifier;
    QByteArray heard;
    bool answered = false;
};

SingleInstance::SingleInstance(const QString& configDir)
    : configDir_(configDir), lock_(QDir(configDir).filePath("corvana.lock")) {
    // The owner's process id alone decides: a crashed copy's lock is taken
    // over, a running copy's never is. Qt would also take any lock older than
    // 30 s for stale where the folder's file system has no flock to say the
    // owner still holds it.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    // Each notifier goes before its socket is closed under it.
    for (const auto& [fd, caller] : callers_) {
        delete caller->notifier;
        ::close(fd);
    }
    if (listener_ < 0) return;
    shell::dropSignalExitStep(this);
    delete listening_;
    ::close(listener_);
    ::unlink(socketPath_.c_str());
}

QString SingleInstance::serverName(const QString& configDir) {
    // Socket paths are short; the folder's hash keeps the name within bounds.
    const QByteArray hash = QCryptographicHash::hash(QDir::cleanPath(configDir).toUtf8(), QCryptographicHash::Sha1);
    return QString("corvana-%1").arg(QString::fromLatin1(hash.toHex().left(16)));
}

bool SingleInstance::acquire() {
    if (!lock_.tryLock(0)) {
        if (lock_.error() != QLockFile::LockFailedError) throw base::Failure(lockProblem());
        runningCopy_ = askRunningCopyToShow();
        return false;
    }
    listen();
    return true;
}

void SingleInstance::listen() {
    // Without the socket the copy still runs alone; a second start then only
    // finds the lock and ends, without raising this window.
    const SocketPlace place = socketPlace(serverName(configDir_).toStdString());
    problem_ = place.problem.empty() ? foreignHolder(place.path) : place.problem;
    if (!problem_.empty()) return;
    // Holding the lock, a socket of ours at the path was left by a copy that
    // did not end normally.
    ::unlink(place.path.c_str());
    listener_ = listeningAt(place.path);
    if (listener_ < 0) {
        problem_ = QCoreApplication::translate("SingleInstance", "Corvana cannot make its socket %1: %2.").arg(QString::fromStdString(place.path)).arg(QString::fromLocal8Bit(std::strerror(errno))).toStdString();
        return;
    }
    socketPath_ = place.path;
    // Ended by a signal, no destructor runs.
    shell::atSignalExit(this, [path = socketPath_] { ::unlink(path.c_str()); });
    listening_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
    connect(listening_, &QSocketNotifier::activated, this, &SingleInstance::takeCallers);
}

std::string SingleInstance::lockProblem() const {
    const std::string folder = configDir_.toStdString();
    if (lock_.error() == QLockFile::PermissionError)
        return QCoreApplication::translate("SingleInstance", "Corvana may not write in its configuration folder %1, so it "
                                           "cannot make its lock file there.\nCheck the folder's owner and "
                                           "permissions.").arg(QString::fromStdString(folder)).toStdString();
    // Qt names no cause here; making a file beside it tells the system's own.
    const std::string probe = QDir(configDir_).filePath(".corvana-lock-probe").toStdString();
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const int cause = errno;
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.c_str());
        return QCoreApplication::translate("SingleInstance", "Corvana could not make its lock file in the configuration folder %1.").arg(QString::fromStdString(folder)).toStdString();
    }
    return QCoreApplication::translate("SingleInstance", "Corvana could not make its lock file in the configuration folder %1: %2.").arg(QString::fromStdString(folder)).arg(QString::fromLocal8Bit(std::strerror(cause))).toStdString();
}

RunningCopy SingleInstance::askRunningCopyToShow() {
    const SocketPlace place = socketPlace(serverName(configDir_).toStdString());
    problem_ = place.problem;
    if (!problem_.empty()) return RunningCopy::untrusted;
    for (int attempt = 0; attempt < connectAttempts; ++attempt) {
        problem_ = foreignHolder(place.path);
        if (!problem_.empty()) return RunningCopy::untrusted;
        const int fd = connectedTo(place.path);
        if (fd >= 0) {
            // Not a word to a listener of another account, and no trust in
            // what it would answer.
            const long owner = peerUid(fd);
            if (owner != static_cast<long>(::getuid())) {
                ::close(fd);
                problem_ = owner < 0 ? QCoreApplication::translate("SingleInstance", "The socket %1 is answered by a process whose account the system does not name.").arg(QString::fromStdString(place.path)).toStdString()
                                     : QCoreApplication::translate("SingleInstance", "The socket %1 is answered by another account (user id %2).").arg(QString::fromStdString(place.path)).arg(owner).toStdString();
                return RunningCopy::untrusted;
            }
            const QByteArray reply = answerOn(fd);
            ::close(fd);
            if (reply.startsWith(trackingAnswer)) return RunningCopy::tracking;
            if (reply.startsWith(shownAnswer)) return RunningCopy::shown;
            return RunningCopy::unreachable;
        }
        QThread::msleep(attemptGapMs);
    }
    return RunningCopy::unreachable;
}

void SingleInstance::takeCallers() {
    int fd;
    while ((fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0) {
        // Another account is neither answered nor obeyed.
        if (peerUid(fd) != static_cast<long>(::getuid())) {
            ::close(fd);
            continue;
        }
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        callers_[fd] = std::make_unique<Caller>(Caller{notifier, {}});
        connect(notifier, &QSocketNotifier::activated, this, [this, fd] { readFrom(fd); });
        // A quick caller's request may be in before the connection is taken.
        readFrom(fd);
    }
}

void SingleInstance::readFrom(int fd) {
    const auto found = callers_.find(fd);
    if (found == callers_.end()) return;
    Caller& caller = *found->second;
    char chunk[64];
    ssize_t n;
    while ((n = ::read(fd, chunk, sizeof(chunk))) > 0) caller.heard.append(chunk, static_cast<int>(n));
    // The caller hangs up once it has its answer, or when it gives up.
    const bool hungUp = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    if (!caller.answered && caller.heard.contains("show")) {
        caller.answered = true;
        const bool tracking = isTracking && isTracking();
        const char* answer = tracking ? trackingAnswer : shownAnswer;
        [[maybe_unused]] const ssize_t sent = ::send(fd, answer, std::strlen(answer), MSG_NOSIGNAL);
        if (!tracking) emit showRequested();
    }
    if (hungUp) hangUp(fd);
}

void SingleInstance::hangUp(int fd) {
    const auto found = callers_.find(fd);
    if (found == callers_.end()) return;
    // Its own notifier may be what called: it goes once control is back.
    found->second->notifier->setEnabled(false);
    found->second->notifier->deleteLater();
    callers_.erase(found);
    ::close(fd);
}

}  // namespace shell
