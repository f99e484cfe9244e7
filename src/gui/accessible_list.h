// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace gui {

// Qt's own reader interface for a drop-down list on Linux gives the list's
// current item as its name, so "Monitor" would be read as "Whole desktop..."
// and an empty list as nothing. From this call on, a list that has an
// accessible name is read by it, its current item being its value.
void readListsByTheirNames();

}  // namespace gui
