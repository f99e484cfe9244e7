// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/links.h"

#include <QDesktopServices>
#include <QUrl>

namespace gui {

const char* const authorPageUrl = "https://corvana.org/team";
const char* const projectPageUrl = "https://corvana.org";

void openLink(const char* url) { QDesktopServices::openUrl(QUrl(QString::fromUtf8(url))); }

}  // namespace gui
