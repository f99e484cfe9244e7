// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/busy_window.h"

#include <QVariant>

namespace shell {
namespace {

// On the window itself, so that the launchers, the window and its pages,
// which know one another only as widgets, read the same count.
const char* const busyCount = "corvanaBusy";

void add(QWidget* window, int change) {
    window->setProperty(busyCount, window->property(busyCount).toInt() + change);
}

}  // namespace

BusyWindow::BusyWindow(QWidget* window) : window_(window) {
    if (window_) add(window_, 1);
}

BusyWindow::~BusyWindow() {
    if (window_) add(window_, -1);
}

bool busy(const QWidget* window) { return window && window->property(busyCount).toInt() > 0; }

}  // namespace shell
