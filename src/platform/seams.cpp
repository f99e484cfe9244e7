// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/seams.h"


namespace platform {

Seams& seams() {
    static Seams registry;
    return registry;
}

void resetSeams() {
    Seams& s = seams();
    s.keyScript.clear();
    s.boxAnswerer = nullptr;
    s.assetDir.clear();
}

}  // namespace platform
