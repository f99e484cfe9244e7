// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <cstdlib>

namespace gui {
namespace {

// "de_DE.UTF-8@euro" is "de_DE": the translations are named by language and
// country only.
std::string withoutCharset(const std::string& locale) { return locale.substr(0, locale.find_first_of(".@")); }

// Empty counts as plain C, which also drops the empty entries of a list such as "de::fr".
bool isPlainC(const std::string& language) { return language.empty() || language == "C" || language == "POSIX"; }

bool isEnglish(const std::string& language) { return language == "en" || language.rfind("en_", 0) == 0; }

// One string for the whole program, written by Translation and read through languageInUse, so
// callers need no Translation object at hand.
std::string& installedLanguage() {
    static std::string language;
    return language;
}

}  // namespace

std::vector<std::string> desktopLanguages(const Variable& variable) {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        // A variable that is set but empty counts as not set, and the next one is asked.
        if (value && *value) {
            locale = withoutCharset(value);
            break;
        }
    }
    if (isPlainC(locale)) return {};
    std::vector<std::string> languages;
    if (const char* list = variable("LANGUAGE")) {
        const std::string text = list;
        // For "de_DE:fr", 8 characters long, the entries start at 0 and 6; the next start, 9, is
        // past the end and stops the loop.
        for (size_t start = 0; start <= text.size();) {
            size_t end = text.find(':', start);
            if (end == std::string::npos) end = text.size();
            const std::string language = withoutCharset(text.substr(start, end - start));
            if (!isPlainC(language)) languages.push_back(language);
            start = end + 1;
        }
    }
    // The locale may be in the list already; a second entry only repeats a search that failed.
    languages.push_back(locale);
    return languages;
}

std::vector<std::string> desktopLanguages() { return desktopLanguages(std::getenv); }

Translation::Translation(const std::vector<std::string>& languages, const std::string& folder) {
    for (const std::string& language : languages) {
        // With "en" ahead of "de" the search ends here and nothing is installed, because the
        // sources are English already.
        if (isEnglish(language)) break;
        // load() also tries shorter names, so "de_DE" can be served by the file for "de";
        // language_ still keeps the name that was asked for.
        if (!program_.load(QString::fromStdString("corvana_" + language), QString::fromStdString(folder))) continue;
        language_ = language;
        installedLanguage() = language;
        QCoreApplication::installTranslator(&program_);
        // Qt's own texts come from Debian's qttranslations5-l10n; without
        // them the boxes' buttons stay English and the rest is translated.
        if (qt_.load(QString::fromStdString("qtbase_" + language),
                     QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt_);
        break;
    }
}

Translation::~Translation() {
    // Only an object that installed a translation clears the shared name. Removing a translator
    // that was never installed does nothing.
    if (!language_.empty()) installedLanguage().clear();
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&program_);
}

const std::string& languageInUse() { return installedLanguage(); }

}  // namespace gui
