// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// Qt's bridge to the desktop's accessibility bus joins it only if, at the
// moment the bus's launcher is first seen, the desktop says a screen reader
// runs, and never asks again: a program started before the screen reader
// (at log-in, say) was never read. Asked to join whenever the accessibility
// bus is there, now or later, the bridge no longer depends on the order in
// which the session's parts start. A user's own QT_LINUX_ACCESSIBILITY_ALWAYS_ON
// is kept. Call before QApplication.
void joinAccessibilityBusAlways();

// Makes the bridge's joining hold when the accessibility bus was up before
// the bridge was (see the .cpp), then asks the session bus to start the bus's
// launcher where it is started on demand, so that the bridge, which waits for
// it, finds it; where there is no launcher nothing happens. Call once
// QApplication exists and before the first widget; it does not wait.
void startAccessibilityBus();

}  // namespace platform
