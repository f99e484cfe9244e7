// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "store/settings.h"

class QWidget;

namespace gui {

// One tracking run from the stored profile, read afresh, onto the monitor and
// resolution of the settings in memory.
void startTracking(QWidget* root, const store::Settings& settings);

}  // namespace gui
