// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "vision_interface/vision.h"

namespace shell {

// The vision module, loaded on the first call. Null after an "Error" box has
// told the user that it is missing or broken.
vision::Module* vision();

// The vision module if it has been loaded, without loading it.
vision::Module* loadedVision();

}  // namespace shell
