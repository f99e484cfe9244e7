// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <ostream>

namespace platform {

// Whether the X display in DISPLAY can be opened. When it cannot, says so in
// one line on err: Qt would abort with a core dump and a screen of advice.
bool displayOpens(std::ostream& err);

}  // namespace platform
