// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/links.h"

#include <QDesktopServices>
#include <QUrl>

namespace gui {
namespace {

// Opens web addresses through one replaceable function. It is kept in a static inside opener(), so
// it exists on first use; openLink asks it first and turns to QDesktopServices only while it is
// empty.
std::function<bool(const QUrl&)>& opener() {
    static std::function<bool(const QUrl&)> installed;
    return installed;
}

}  // namespace

const char* const authorPageUrl = "https://corvana.org/team";
const char* const projectPageUrl = "https://corvana.org";

bool openLink(const char* url) {
    const QUrl address(QString::fromUtf8(url));
    return opener() ? opener()(address) : QDesktopServices::openUrl(address);
}

void setLinkOpener(std::function<bool(const QUrl&)> replacement) { opener() = std::move(replacement); }

}  // namespace gui
