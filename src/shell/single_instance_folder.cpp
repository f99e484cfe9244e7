// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/single_instance_folder.h"

#include <QDir>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gui {
namespace {

// Empty when `folder` is this user's own private folder.
std::string folderProblem(const std::string& folder) {
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0)
        return "Corvana cannot use the folder " + folder + " for its socket: " + std::strerror(errno) + ".";
    std::string why;
    if (S_ISLNK(info.st_mode))
        why = "it is a symbolic link";
    else if (!S_ISDIR(info.st_mode))
        why = "it is not a folder";
    else if (info.st_uid != ::getuid())
        why = "it belongs to another account (user id " + std::to_string(info.st_uid) + ")";
    else if (info.st_mode & (S_IRWXG | S_IRWXO))
        why = "other accounts may use it";
    if (why.empty()) return "";
    return "Corvana does not trust the folder " + folder + " with its socket: " + why + ".";
}

std::string privateFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // The XDG rules ignore a relative path, which would follow the current
    // folder.
    if (runtime && runtime[0] == '/') return runtime;
    const std::string folder =
        QDir(QDir::tempPath()).filePath(QString("corvana-%1").arg(::getuid())).toStdString();
    // An existing one is checked like a new one, whoever made it.
    ::mkdir(folder.c_str(), S_IRWXU);
    return folder;
}

}  // namespace

SocketPlace socketPlace(const std::string& name) {
    const std::string folder = privateFolder();
    const std::string problem = folderProblem(folder);
    if (!problem.empty()) return {"", problem};
    return {folder + "/" + name, ""};
}

std::string foreignHolder(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return "";
    std::string what;
    if (S_ISSOCK(info.st_mode))
        what = info.st_uid == ::getuid() ? ""
                                         : "a socket of another account (user id " + std::to_string(info.st_uid) + ")";
    else if (S_ISLNK(info.st_mode))
        what = "a symbolic link";
    else if (S_ISDIR(info.st_mode))
        what = "a folder";
    else
        what = "a file";
    if (what.empty()) return "";
    return "The place of Corvana's socket, " + path + ", is taken by " + what + "; Corvana leaves it alone.";
}

long peerUid(int fd) {
    ucred peer{};
    socklen_t size = sizeof(peer);
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof(peer)) return -1;
    return static_cast<long>(peer.uid);
}

}  // namespace gui
