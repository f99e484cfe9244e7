// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/single_instance_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace shell {
namespace {

// Empty when `folder` is this user's own private folder.
std::string folderProblem(const std::string& folder) {
    struct stat info {};
    // lstat looks at the entry itself, so a symbolic link is caught below instead of being
    // followed to a folder that might pass.
    if (::lstat(folder.c_str(), &info) != 0)
        return QCoreApplication::translate("SingleInstance", "Corvana cannot use the folder %1 for its socket: %2.").arg(QString::fromStdString(folder)).arg(QString::fromLocal8Bit(std::strerror(errno))).toStdString();
    QString why;
    // The first test that fails gives the reason. For the last one a single group or other bit is
    // enough: mode 0700 passes, 0710 does not.
    if (S_ISLNK(info.st_mode))
        why = QCoreApplication::translate("SingleInstance", "it is a symbolic link");
    else if (!S_ISDIR(info.st_mode))
        why = QCoreApplication::translate("SingleInstance", "it is not a folder");
    else if (info.st_uid != ::getuid())
        why = QCoreApplication::translate("SingleInstance", "it belongs to another account (user id %1)").arg(info.st_uid);
    else if (info.st_mode & (S_IRWXG | S_IRWXO))
        why = QCoreApplication::translate("SingleInstance", "other accounts may use it");
    if (why.isEmpty()) return "";
    return QCoreApplication::translate("SingleInstance", "Corvana does not trust the folder %1 with its socket: %2.").arg(QString::fromStdString(folder)).arg(why).toStdString();
}

std::string privateFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // The XDG rules ignore a relative path, which would follow the current
    // folder.
    if (runtime && runtime[0] == '/') return runtime;
    // With user id 1000 and /tmp as the temporary folder this gives /tmp/corvana-1000, so each
    // account has a name of its own.
    const std::string folder =
        QDir(QDir::tempPath()).filePath(QString("corvana-%1").arg(::getuid())).toStdString();
    // An existing one is checked like a new one, whoever made it.
    ::mkdir(folder.c_str(), S_IRWXU);
    // The result of mkdir is not needed: it fails when the folder exists, and a folder that could
    // not be made is reported by the lstat in folderProblem.
    return folder;
}

}  // namespace

SocketPlace socketPlace(const std::string& name) {
    const std::string folder = privateFolder();
    // Both sources of the folder go through this check, so a path is handed out only after the
    // folder has passed.
    const std::string problem = folderProblem(folder);
    if (!problem.empty()) return {"", problem};
    return {folder + "/" + name, ""};
}

std::string foreignHolder(const std::string& path) {
    struct stat info {};
    // Any failure of lstat counts as nothing there, not only a missing entry; the caller's own
    // bind or connect then meets the cause.
    if (::lstat(path.c_str(), &info) != 0) return "";
    QString what;
    if (S_ISSOCK(info.st_mode)) {
        // This may be a live socket or one left by a crash. SingleInstance::listen() unlinks it
        // while holding the lock, and a later copy connects to it.
        if (info.st_uid == ::getuid()) return "";
        what = QCoreApplication::translate("SingleInstance", "a socket of another account (user id %1)").arg(info.st_uid);
    } else if (S_ISLNK(info.st_mode)) {
        what = QCoreApplication::translate("SingleInstance", "a symbolic link");
    } else if (S_ISDIR(info.st_mode)) {
        what = QCoreApplication::translate("SingleInstance", "a folder");
    } else {
        what = QCoreApplication::translate("SingleInstance", "a file");
    }
    return QCoreApplication::translate("SingleInstance", "The place of Corvana's socket, %1, is taken by %2; Corvana leaves it alone.").arg(QString::fromStdString(path)).arg(what).toStdString();
}

long peerUid(int fd) {
    ucred peer{};
    socklen_t size = sizeof(peer);
    // The kernel fills in these credentials, so the peer cannot choose them. The callers compare
    // the result with getuid(), so -1 counts as another account.
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof(peer)) return -1;
    return static_cast<long>(peer.uid);
}

}  // namespace shell
