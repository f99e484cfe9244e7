// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace gui {

// The two web pages the program opens: the credit and the more-info page's
// left button open the author's page, its right button the project's page.
extern const char* const authorPageUrl;
extern const char* const projectPageUrl;

// Hands the address to the desktop's default browser.
void openLink(const char* url);

}  // namespace gui
