// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <stdexcept>
#include <string>

namespace base {

// Anything the user can act on: a file that cannot be read or written, a
// profile that does not parse. The text is shown to the user as it stands.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace base
