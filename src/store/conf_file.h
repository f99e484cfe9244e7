// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

#include "store/repair.h"
#include "store/settings.h"

namespace store {

// corvana.conf, beside settings.txt: the choices settings.txt has no line for,
// in the INI format of QSettings.
std::string confPath();

// What makes a corvana.conf text unusable, in one line a user can act on:
// text QSettings cannot read as INI, or a known key with a value its rule
// refuses. Keys this version does not know are left alone: a newer version
// may have written them.
std::optional<std::string> confProblem(const std::string& text);

// The corvana.conf values of `into` from the file; where the file or a key is
// missing, the default stays.
Settings readConf(Settings into = Settings());

// A corvana.conf that holds a problem gets its backup and keeps only the
// values that pass their rules. A missing file stays missing.
std::optional<Repair> repairConfIfInvalid(const std::optional<std::string>& text);

// Writes the corvana.conf values: a value at its default is left out, and no
// file is made while every value is at its default. Throws Failure naming
// the file when it cannot be written.
void writeConf(const Settings& settings);

}  // namespace store
