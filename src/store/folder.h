// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace store {

// The folder of settings.txt and profile.txt: what setConfigDir chose, or the
// per-user configuration folder ($XDG_CONFIG_HOME/corvana).
std::string configDir();
void setConfigDir(const std::string& dir);

// A file in the configuration folder, as "settings.txt".
std::string configPath(const std::string& name);

// Creates the configuration folder when it is missing and checks that files
// can be made in it. Throws base::Failure naming the folder otherwise.
void prepareConfigDir();

}  // namespace store
