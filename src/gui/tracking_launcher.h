// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
class QWidget;

namespace gui {

// One tracking run from the stored profile and resolution, read afresh.
void startTracking(QWidget* root);

}  // namespace gui
