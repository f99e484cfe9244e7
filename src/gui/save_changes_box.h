// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

namespace gui {

enum class SaveChoice { save, discard, cancel };

// "Save changes?" with Save, Discard and Cancel; Escape and the close button
// cancel. `then` gets the choice once made. An installed box answerer stands
// in for the user: yes saves, no discards.
void askSaveChanges(std::function<void(SaveChoice choice)> then);

}  // namespace gui
