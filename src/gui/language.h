// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QTranslator>
#include <functional>
#include <string>
#include <vector>

namespace gui {

// Reads one environment variable; null when it is not set.
using Variable = std::function<const char*(const char*)>;

// The languages the desktop asks for, most wanted first, as locale names
// without their character set ("de_DE", "fr"): the list in LANGUAGE, then the
// first of LC_ALL, LC_MESSAGES and LANG that is set. As with gettext, a
// locale that is C or POSIX (or none at all) means the program's own English,
// whatever LANGUAGE says: the list is then empty.
std::vector<std::string> desktopLanguages(const Variable& variable);
std::vector<std::string> desktopLanguages();

// The program's texts in the first of the languages that has a translation
// in folder (corvana_<language>.qm, "de_DE" falling back to "de"), and Qt's
// own (the boxes' buttons) in the same language; English, the language of
// the sources, ends the search. Installed in the application while it lives.
class Translation {
public:
    explicit Translation(const std::vector<std::string>& languages, const std::string& folder);
    ~Translation();
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;

    // The language whose translation is in use; empty for English.
    const std::string& language() const { return language_; }

private:
    QTranslator program_;
    QTranslator qt_;
    std::string language_;
};

// The language of the translation installed, empty for English: pictures
// with words have a file of their own for each language.
const std::string& languageInUse();

}  // namespace gui
