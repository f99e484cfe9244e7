// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace shell {

// Where the socket named `name` lives, or why no trusted place was found.
struct SocketPlace {
    std::string path;
    std::string problem;  // for the user; empty when path can be used
};

// In $XDG_RUNTIME_DIR when it is set, else in a folder of the temporary
// folder made for this user with mode 0700. Either way the folder must be a
// real folder, not a symbolic link, owned by this user and closed to every
// other account: another account could otherwise put its own socket there.
SocketPlace socketPlace(const std::string& name);

// Empty when nothing is at `path` or it is a socket of this user's; else
// what holds the path, for the user. Nothing there is touched.
std::string foreignHolder(const std::string& path);

// The user id of the process at the other end of a connected local socket
// (SO_PEERCRED); -1 when the system does not say.
long peerUid(int fd);

}  // namespace shell
