// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace app {

// What the running copy does when another start asked for it and it is not
// tracking: it brings the main window to the front. While it tracks, the
// other start says so itself, and this copy carries on untouched.
void answerSecondStart();

}  // namespace app
