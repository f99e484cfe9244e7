// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>
#include <QWidget>

namespace shell {

// A calibration, the camera view, a tracking run or one on its way: while
// one goes on, the main window refuses its commands, so that a click on it
// cannot start a second one beside the first, and ignores close requests, so
// that the window manager's or a tray's cannot end the program under a run.
// The window stays as it looks. Marks `window` busy while it lives.
class BusyWindow {
public:
    explicit BusyWindow(QWidget* window);
    ~BusyWindow();
    BusyWindow(const BusyWindow&) = delete;
    BusyWindow& operator=(const BusyWindow&) = delete;

private:
    QPointer<QWidget> window_;
};

// Whether something of the above goes on for this window.
bool busy(const QWidget* window);

}  // namespace shell
