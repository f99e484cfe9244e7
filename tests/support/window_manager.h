// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QProcess>

// A real window manager (openbox) on the test display for the life of this
// object: focus, stacking and frames as on a user's desktop.
class WindowManager {
public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // False when openbox is missing or did not take the screen.
    bool running() const { return running_; }

private:
    QProcess process_;
    bool running_ = false;
};
