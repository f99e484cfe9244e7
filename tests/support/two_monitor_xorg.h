// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QTemporaryDir>
#include <string>
#include <utility>
#include <sys/types.h>

struct _XDisplay;

// A real X server with two monitors side by side, as a laptop with a
// projector has them: Xorg's dummy driver, DUMMY0 1280 x 720 at 0,0
// (primary) and DUMMY1 1024 x 768 at 1280,0. Stopped again when dropped.
class TwoMonitorXorg {
public:
    TwoMonitorXorg();
    ~TwoMonitorXorg();
    TwoMonitorXorg(const TwoMonitorXorg&) = delete;
    TwoMonitorXorg& operator=(const TwoMonitorXorg&) = delete;

    // Empty when the server is up with both monitors; else why not.
    const std::string& problem() const { return problem_; }
    const std::string& display() const { return display_; }
    // The pointer as the server has it, read through this test's own
    // connection, which stays open for the server's whole life.
    std::pair<int, int> pointer() const;
    void movePointer(int x, int y) const;

private:
    std::string start();

    QTemporaryDir folder_;
    std::string display_;
    pid_t server_ = -1;
    _XDisplay* connection_ = nullptr;
    std::string problem_;
};
