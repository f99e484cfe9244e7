// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

class QUrl;

namespace gui {

// The two web pages the program opens: the credit opens the author's page,
// the more-info page's button the project's page, where the source is too.
extern const char* const authorPageUrl;
extern const char* const projectPageUrl;

// Hands the address to the desktop's default browser; false when none took
// it.
bool openLink(const char* url);

// Takes the desktop's place in opening links, for tests; empty gives it back.
void setLinkOpener(std::function<bool(const QUrl&)> opener);

}  // namespace gui
