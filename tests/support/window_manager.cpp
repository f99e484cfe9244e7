// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/window_manager.h"

#include <QTest>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// A window manager says it runs by naming its check window on the root.
bool managed() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type, &format, &items, &left, &data);
    const bool found = data && items == 1;
    if (data) XFree(data);
    XCloseDisplay(d);
    return found;
}

}  // namespace

WindowManager::WindowManager() {
    process_.start("openbox", {"--sm-disable"});
    if (!process_.waitForStarted(5000)) return;
    running_ = QTest::qWaitFor([] { return managed(); }, 10000);
}

WindowManager::~WindowManager() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
    // The property outlives the manager; the next one sets it anew.
}
