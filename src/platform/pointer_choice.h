// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace platform {

// Which facility drives the system pointer for a run.
enum class PointerBackEnd {
    xtest,   // X11: reaches every window of an X11 session
    portal,  // the desktop's RemoteDesktop portal: the only way on Wayland
};

// What the choice depends on, as read from the environment; an unset
// variable is an empty text.
struct PointerEnvironment {
    std::string sessionType;     // XDG_SESSION_TYPE
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string pointerSetting;  // CORVANA_POINTER
};

PointerEnvironment pointerEnvironment();

// The back end for this session. A non-empty commandLine (the value of
// --pointer) wins over CORVANA_POINTER, which wins over the session type.
// Throws base::Failure for a name that is neither "xtest" nor "portal".
PointerBackEnd choosePointer(const PointerEnvironment& environment, const std::string& commandLine);

}  // namespace platform
