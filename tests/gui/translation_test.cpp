// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "vision/calibration_boxes.h"
#include "gui/language.h"
#include "gui/pictures.h"
#include "platform/assets.h"
#include "platform/paths.h"
#include "support/page_window.h"

namespace {

// The desktop's language variables as a session would set them, and the
// translation the program installs from them at start; the variables are
// put back afterwards.
class DesktopLanguage {
public:
    // Clears all four variables before setting LANG, so a LANGUAGE or LC_ALL from the session
    // running the tests cannot outrank the language asked for. The translation is created last
    // because its argument comes from desktopLanguages(), which has to see the new environment.
    explicit DesktopLanguage(const char* lang) {
        for (const char* name : names) {
            // The value is copied into a std::string before unsetenv, as the pointer from getenv
            // need not survive it. A variable that was not set gets no entry, which is how the
            // destructor tells "unset" from "set but empty".
            if (const char* value = std::getenv(name)) saved_[name] = value;
            unsetenv(name);
        }
        setenv("LANG", lang, 1);
        translation_.emplace(gui::desktopLanguages(), platform::translationDir());
    }
    ~DesktopLanguage() {
        // Members are destroyed only after the destructor's body, so without this reset the
        // translation would still be installed while the variables change back.
        translation_.reset();
        for (const char* name : names) {
            const auto found = saved_.find(name);
            if (found == saved_.end())
                unsetenv(name);
            else
                setenv(name, found->second.c_str(), 1);
        }
    }
    const std::string& language() const { return translation_->language(); }

private:
    // The constructor and the destructor both walk this list, so a variable added here is cleared
    // and restored alike.
    static constexpr const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::map<std::string, std::string> saved_;
    // Optional so that it can be built in the constructor's body, after the environment is ready,
    // and dropped early in the destructor.
    std::optional<gui::Translation> translation_;
};

const std::vector<std::string> settingsLines = {"theme: dark", "wsize: 1280", "hsize: 720", "startup: False",
                                                "minimizeToTray: False"};

// The strings are UTF-8, so widget texts are compared through QString::fromUtf8; an ampersand
// marks the button's shortcut letter and is part of the text.
struct LanguageCase {
    const char* lang;
    const char* language;  // of the translation installed
    const char* settingsCommand;
    const char* settingsTitle;
    const char* resolutionButton;
    const char* themeBox;
    const char* unsavedTitle;
    const char* yesButton;  // Qt's own, from qttranslations5-l10n
    const char* homePicture;
    const char* pickingTitle;  // the first box of a calibration
    const char* savingQuestion;
};

const LanguageCase cases[] = {
    {"de_DE.UTF-8", "de_DE", ">> EINSTELLUNGEN", "EINSTELLUNGEN", "Auflösung ändern",
     "Aktiviert den dunklen Modus – erfordert Neustart", "Ungespeicherte Änderungen", "&Ja",
     "images/maindark_de.png", "Punkte wählen", "Möchten Sie dieses Profil speichern?"},
    {"fr_FR.UTF-8", "fr_FR", ">> PARAMÈTRES", "PARAMÈTRES", "Changer la résolution",
     "Active le mode sombre - nécessite un redémarrage", "Modifications non enregistrées", "&Oui",
     "images/maindark_fr.png", "Choisissez les points", "Voulez-vous enregistrer ce profil ?"},
    {"es_ES.UTF-8", "es_ES", ">> AJUSTES", "AJUSTES", "Cambiar la resolución", "Activa el modo oscuro - requiere reiniciar",
     "Cambios sin guardar", "&Sí", "images/maindark_es.png", "Elija los puntos", "¿Desea guardar este perfil?"},
    // No translation, or none asked for: today's English, exactly.
    {"C", "", ">> SETTINGS", "SETTINGS", "Change resolution", "Enables dark mode - requires restart",
     "Unsaved Changes", "&Yes", "images/maindark.png", "Select points", "Do you want to save this profile?"},
    {"it_IT.UTF-8", "", ">> SETTINGS", "SETTINGS", "Change resolution", "Enables dark mode - requires restart",
     "Unsaved Changes", "&Yes", "images/maindark.png", "Select points", "Do you want to save this profile?"},
};

// Returns an image because QImage compares by content, while QPixmap has no such comparison. The
// label must exist, as the result of findChild is used unchecked.
QImage homePictureShown(const PageWindow& window) {
    return window.window->findChild<QLabel*>("mainimglbl")->pixmap(Qt::ReturnByValue).toImage();
}

TEST(Translation, TheWindowThePagesAndTheBoxesFollowTheDesktopsLanguage) {
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.lang);
        // Declared before the window, so the window is built with the translation in place and is
        // destroyed before the translation is removed.
        const DesktopLanguage desktop(c.lang);
        EXPECT_EQ(desktop.language(), c.language);
        PageWindow window(settingsLines);
        EXPECT_EQ(window.shown<QPushButton>("settings")->text(), QString::fromUtf8(c.settingsCommand));
        // The screen reader's name still drops the arrows.
        EXPECT_FALSE(window.shown<QPushButton>("settings")->accessibleName().startsWith(">>"));
        EXPECT_EQ(homePictureShown(window), gui::loadPicture(c.homePicture).toImage());

        window.press("settings");
        EXPECT_EQ(window.shown<QLabel>("setTitle")->text(), QString::fromUtf8(c.settingsTitle));
        EXPECT_EQ(window.shown<QPushButton>("resBtn")->text(), QString::fromUtf8(c.resolutionButton));
        EXPECT_EQ(window.shown<QCheckBox>("themeChk")->text(), QString::fromUtf8(c.themeBox));

        // A change left unsaved asks before another page opens.
        window.press("themeChk");
        window.press("span");
        // Fatal on failure, because back() on an empty list is undefined.
        ASSERT_FALSE(window.boxes.empty());
        EXPECT_EQ(window.boxes.back().title, c.unsavedTitle);

        // Never shown: constructing it with standard buttons is enough to give the Yes button its
        // text.
        QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString::fromUtf8(c.yesButton));

        // The calibration's boxes.
        vision::CalibrationBoxes calibration;
        // The callbacks do nothing, since only the texts of the two boxes are checked.
        calibration.explainPicking([] {});
        calibration.saveProfile([](bool) {});
        PageWindow::settle();
        // The unsaved-changes box and the two calibration boxes make three. Counting from the end,
        // with exactly three the picking box is at index 1 and the saving question at index 2.
        ASSERT_GE(window.boxes.size(), 3u);
        EXPECT_EQ(window.boxes[window.boxes.size() - 2].title, c.pickingTitle);
        EXPECT_EQ(window.boxes.back().text, c.savingQuestion);
    }
}

// Every text of the main window and the settings page is the translation's
// where there is one: no word of the page is left in English.
TEST(Translation, NoTextOfTheWindowOrTheSettingsPageStaysEnglish) {
    std::map<QString, QString> english;
    // Maps object names to texts. Widgets that share a name share one entry and the last one found
    // wins, so a text is sure to be compared only if its widget has a name of its own.
    const auto textsOf = [](PageWindow& window) {
        std::map<QString, QString> texts;
        window.press("settings");
        // findChildren searches all descendants, hidden ones included, so texts outside the page
        // on view are collected too.
        for (QLabel* label : window.window->findChildren<QLabel*>())
            if (!label->text().isEmpty()) texts[label->objectName()] = label->text();
        for (QAbstractButton* button : window.window->findChildren<QAbstractButton*>())
            if (!button->text().isEmpty()) texts[button->objectName()] = button->text();
        // The edge lists' words; the other lists hold the machine's own names.
        for (QComboBox* list : window.window->findChildren<QComboBox*>())
            if (list->objectName().startsWith("edge"))
                for (int i = 0; i < list->count(); ++i)
                    texts[list->objectName() + "#" + QString::number(i)] = list->itemText(i);
        return texts;
    };
    {
        // The inner block ends the English desktop and its window before the first translated one
        // is set up; only the collected texts outlive it.
        const DesktopLanguage desktop("C");
        PageWindow window(settingsLines);
        english = textsOf(window);
    }
    // Numbers and names are the same in every language, and a few words are
    // spelt alike in some.
    const std::set<QString> sameObject = {"version", "steadinessValue"};
    // Matched against the English text, so these words are skipped in all three languages, even
    // one that spells them differently.
    const std::set<QString> sameWord = {">> START", "Monitor:"};
    for (const char* lang : {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8"}) {
        const DesktopLanguage desktop(lang);
        PageWindow window(settingsLines);
        const std::map<QString, QString> translated = textsOf(window);
        // Empty texts are left out of the maps, so a label or button whose translation came out
        // empty shows up here as a smaller count.
        ASSERT_EQ(translated.size(), english.size()) << lang;
        for (const auto& [name, text] : english) {
            if (sameObject.count(name) || sameWord.count(text)) continue;
            // at() throws if a name from the English run is missing, which fails the test even
            // when the counts agree.
            EXPECT_NE(translated.at(name).toStdString(), text.toStdString()) << lang << ": " << name.toStdString();
        }
    }
}

}  // namespace
