// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "store/conf_file.h"
#include "store/settings.h"
#include "store/textfile.h"

// The settings as a start of the program would hold them in memory: the
// settings file and corvana.conf of the data folder now.
inline store::Settings storedSettings() {
    return store::parseSettings(store::readWhole(store::settingsPath()), store::readConf());
}
