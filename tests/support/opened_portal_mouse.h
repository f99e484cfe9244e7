// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

#include "platform/portal_mouse.h"

// Opens a portal mouse as the launcher does and runs the event loop until
// the portal's steps are over: the mouse, or a base::Failure saying what
// the user would have been told.
std::shared_ptr<platform::PortalMouse> openedPortalMouse(int screenWidth, int screenHeight,
                                                         platform::PortalSetup setup);
