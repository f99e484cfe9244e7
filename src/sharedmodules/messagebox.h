// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "platform/seams.h"

namespace sharedmodules {

using platform::BoxKind;

// Information returns false; any other kind asks yes or no and returns true
// only for Yes. Modal, with or without the main window on screen.
bool popUp(const std::string& title, const std::string& message, BoxKind kind);

// An error box with one OK button.
void warning(const std::string& title, const std::string& message);

// While an answerer is installed no real box is shown; an empty one restores
// the real boxes.
void setAnswerer(platform::BoxAnswerer answerer);

}  // namespace sharedmodules
