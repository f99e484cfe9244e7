// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// Asks the window manager, the way EWMH lays down, to keep this mapped X
// window above the others. The toolkit's own hint is set only when the
// window is first mapped, and only if the toolkit saw a window manager that
// supports it when it started; this asks whichever one runs now. Does
// nothing without a display.
void askToStayAbove(unsigned long window);

}  // namespace platform
