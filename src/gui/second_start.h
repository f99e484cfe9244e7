// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace gui {

// What the running copy does when another start asked for it: while tracking
// runs it says so in a box, since the window must stay out of the light's way;
// otherwise it brings the main window to the front.
void answerSecondStart();

}  // namespace gui
