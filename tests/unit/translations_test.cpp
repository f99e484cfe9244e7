// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "gui/language.h"
#include "platform/paths.h"

namespace fs = std::filesystem;

namespace {

// Checks that the wanted languages are worked out from environment variables and that the
// program's translations are complete, built and matched by pictures. The .ts checks share one
// path: messagesOf parses a file into Message records and expectComplete judges each record, first
// on the files of the source tree, then on temporary copies that lupdate has refreshed from the
// sources. The list below drives these checks, so a language added to it needs its .ts file, its
// .qm file and its own version of each picture that has a "_de" one.
const std::vector<std::string> languages = {"de", "fr", "es"};

// The environment is passed in as a lookup that, like getenv, gives a null pointer for a name that
// is not set, so the cases don't depend on the real environment. The returned pointers point into
// the map's strings and stay valid as long as the map is unchanged.
std::vector<std::string> languagesOf(const std::map<std::string, std::string>& environment) {
    return gui::desktopLanguages([&environment](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    });
}

TEST(DesktopLanguages, FollowLanguageThenTheFirstLocaleSetAndNoneUnderC) {
    using List = std::vector<std::string>;
    const struct {
        std::map<std::string, std::string> environment;
        // Most wanted first. Encoding and modifier are expected to be cut off, so
        // fr_FR.ISO-8859-1@euro gives fr_FR, and the gap in it::en_GB adds no entry.
        List wanted;
    } cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE"}},
        {{{"LANG", "fr_FR.ISO-8859-1@euro"}}, {"fr_FR"}},
        {{{"LANG", "es"}}, {"es"}},
        // LC_ALL over LC_MESSAGES over LANG.
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr_FR"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "es_ES.UTF-8"}}, {"es_ES"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", ""}}, {"de_DE"}},
        // LANGUAGE's list first, the locale last.
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:es"}}, {"fr", "es", "de_DE"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "it::en_GB"}}, {"it", "en_GB", "de_DE"}},
        // C means the program's own English, whatever LANGUAGE says.
        {{{"LANG", "C"}}, {}},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, {}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "POSIX"}}, {}},
        {{{"LANGUAGE", "de"}}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
        EXPECT_EQ(languagesOf(c.environment), c.wanted) << shown;
    }
}

struct Message {
    QString context, source, translation;
    bool finished = true;
};

// Relies on the element order of a .ts file: a context's name comes before its messages, so the
// last name read belongs to each message that follows, and a message element opens before its
// source and translation, which are written into messages.back().
std::vector<Message> messagesOf(const fs::path& file) {
    QFile ts(QString::fromStdString(file.string()));
    EXPECT_TRUE(ts.open(QIODevice::ReadOnly)) << file;
    QXmlStreamReader xml(&ts);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        // readElementText stops at the matching end tag, which has the same name, so the later ifs
        // can't match something else in the same round.
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        if (xml.name() == QLatin1String("message")) messages.push_back({context, {}, {}, true});
        if (xml.name() == QLatin1String("source")) messages.back().source = xml.readElementText();
        if (xml.name() == QLatin1String("translation")) {
            // unfinished, vanished and obsolete messages are not shown.
            messages.back().finished = xml.attributes().value("type").isEmpty();
            // Has to come after the type attribute is read, because readElementText moves on to
            // the end tag, which carries no attributes.
            messages.back().translation = xml.readElementText();
        }
    }
    // A parse error ends the loop just as the end of the file does; without this check a broken
    // file would pass as a shorter list. readElementText also raises an error when it meets a
    // child element.
    EXPECT_FALSE(xml.hasError()) << file << ": " << xml.errorString().toStdString();
    return messages;
}

// A set, so order and repetition don't count: "%2 of %1" matches "%1 of %2". The pattern takes one
// digit, so "%10" is seen as "%1".
std::set<QString> placeholders(const QString& text) {
    std::set<QString> found;
    auto matches = QRegularExpression("%\\d").globalMatch(text);
    while (matches.hasNext()) found.insert(matches.next().captured());
    return found;
}

// Each message whole, with the same %1, %2... as its source, so that no
// text of the program shows half in English or loses what is put into it.
void expectComplete(const fs::path& file) {
    const std::vector<Message> messages = messagesOf(file);
    // The loop below checks nothing when the list is empty, so an empty result has to fail here.
    EXPECT_FALSE(messages.empty()) << file;
    for (const Message& m : messages) {
        const std::string where = file.filename().string() + ", " + m.context.toStdString() + ": " +
                                  m.source.toStdString();
        EXPECT_TRUE(m.finished) << where;
        EXPECT_FALSE(m.translation.isEmpty()) << where;
        EXPECT_TRUE(placeholders(m.translation) == placeholders(m.source)) << where;
    }
}

fs::path sourceTranslations() { return fs::path(CORVANA_SOURCE_DIR) / "translations"; }

TEST(Translations, EveryMessageOfEveryLanguageIsTranslated) {
    for (const std::string& language : languages) expectComplete(sourceTranslations() / ("corvana_" + language + ".ts"));
}

// lupdate reads the sources as a translator's update would, into copies: a
// text added to the program without its translations shows up unfinished.
TEST(Translations, EveryTextOfTheSourcesIsInTheTranslations) {
    if (std::system("command -v lupdate >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "lupdate is missing (Debian package qttools5-dev-tools)";
    // The process id keeps test runs that go on at the same time out of each other's copies.
    const fs::path copies = fs::temp_directory_path() / ("corvana-ts-" + std::to_string(getpid()));
    fs::create_directories(copies);
    std::string files;
    for (const std::string& language : languages) {
        const std::string name = "corvana_" + language + ".ts";
        fs::copy_file(sourceTranslations() / name, copies / name, fs::copy_options::overwrite_existing);
        files += " '" + (copies / name).string() + "'";
    }
    // -no-obsolete drops messages whose text has left the sources; kept, they would carry a type
    // attribute and expectComplete would count them as unfinished. The names after -ts are the
    // files lupdate rewrites, so only the copies may stand there.
    const std::string command = "lupdate -silent -locations none -no-obsolete '" +
                                (fs::path(CORVANA_SOURCE_DIR) / "src").string() + "' -ts" + files;
    // Ends the test on failure, since copies that were not refreshed would merely repeat the check
    // of the source files.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const std::string& language : languages) expectComplete(copies / ("corvana_" + language + ".ts"));
    fs::remove_all(copies);
}

TEST(Translations, AreBuiltWhereTheProgramLooks) {
    for (const std::string& language : languages) {
        const fs::path qm = fs::path(platform::translationDir()) / ("corvana_" + language + ".qm");
        EXPECT_TRUE(fs::is_regular_file(qm)) << qm;
        EXPECT_GT(fs::file_size(qm), 0u) << qm;
    }
}

// A picture with words drawn in it has its own file in every language.
TEST(Translations, EveryPictureWithWordsHasOneInEveryLanguage) {
    const fs::path images = fs::path(CORVANA_SOURCE_DIR) / "data" / "images";
    int translated = 0;
    for (const auto& entry : fs::directory_iterator(images)) {
        const std::string stem = entry.path().stem().string();
        // The German file stands for the whole set: "help_de" gives the stem "help", and then
        // help.png and one picture for each language must exist. The size test comes first because
        // size() is unsigned and size() - 3 would wrap round for a shorter stem.
        if (stem.size() < 3 || stem.compare(stem.size() - 3, 3, "_de") != 0) continue;
        ++translated;
        const std::string english = stem.substr(0, stem.size() - 3);
        EXPECT_TRUE(fs::exists(images / (english + ".png"))) << english;
        for (const std::string& language : languages)
            EXPECT_TRUE(fs::exists(images / (english + "_" + language + ".png"))) << english << " in " << language;
    }
    // Fails when no name matched, as the loop would then have checked nothing.
    EXPECT_GT(translated, 0);
}

}  // namespace
