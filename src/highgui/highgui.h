// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

class QWidget;

// HighGUI throws on a window that no longer exists (after destroyAllWindows
// or before the first show); these wrappers give each such call an answer.
namespace platform {

// A plain picture window: no toolbar, status bar, menu or zoom, so click
// coordinates stay picture pixels.
void openWindow(const std::string& name);

// False when the window is closed or was never opened.
bool windowVisible(const std::string& name);

void closeWindow(const std::string& name);
void closeAllWindows();

// The toolkit window HighGUI shows this window in; nullptr when it has none.
QWidget* windowWidget(const std::string& name);

// Nothing when the window or the trackbar is gone.
std::optional<int> trackbarPos(const std::string& trackbar, const std::string& window);

}  // namespace platform
