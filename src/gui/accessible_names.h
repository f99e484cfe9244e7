// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace gui {

// Makes every control under `area` usable without a mouse and by a screen
// reader: each one takes the focus with Tab, and a control that shows a
// picture instead of words gets its name for screen readers.
void makeKeyboardAndReaderFriendly(QWidget* area);

}  // namespace gui
