// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>

#include "support/page_window.h"
#include "support/boxes.h"

namespace {

// Drives the settings page with presses and typed text, then checks what comes of it in the
// widgets, in the message boxes and in the settings file. Each test builds its own Settings
// fixture, which passes its start-up lines to PageWindow and opens the page, so no test sees
// another's changes. From there a press on save or setDefault leads to the file and to a box. That
// box is read from page.boxes, or, once showRealBoxes() is called, from the list that
// answerBoxes() returns; the answer is arranged before the press that opens the box.
const std::vector<std::string> startupLines = {"theme: light", "wsize: 1280", "hsize: 720", "startup: True",
                                               "minimizeToTray: False"};
// These texts are shared by the tests on recorded boxes and those on real ones, so both are held
// to the same wording.
const std::string invalidTitle = "Invalid Resolution";
const std::string invalidText = "Resolution not valid.\n\nPlease re-enter the width and height of your monitor";
const std::string savedTitle = "Changes Saved";
const std::string savedText = "Changes have been saved.\nPlease restart to apply changes.";

// The page is opened in the constructor and filled from the lines given there, so a test that
// needs other start values has to pass them in, as the one with other capitals does.
struct Settings : PageWindow {
    explicit Settings(std::vector<std::string> config = startupLines) : PageWindow(std::move(config)) {
        press("settings");
    }
    QCheckBox* box(const char* name) const { return shown<QCheckBox>(name); }
    bool visible(const char* name) const { return shown<QWidget>(name) != nullptr; }
    // Looks at the parent's visibility, not the field's own, so it also finds wtxt and htxt while
    // they are hidden and their text can be checked before resBtn is pressed. It gives null when
    // no such parent is visible, and callers use the result unchecked, so the page must be on
    // show.
    QLineEdit* entry(const char* name) const {
        for (QLineEdit* e : window->findChildren<QLineEdit*>(name))
            if (e->parentWidget()->isVisible()) return e;
        return nullptr;
    }
    // resBtn comes first because it is the press that brings up the fields and the save button;
    // setting the text alone does not. setText() also takes strings that a validator would stop at
    // the keyboard, so the odd cases reach the page's own check on saving.
    void type(const std::string& width, const std::string& height) {
        press("resBtn");
        entry("wtxt")->setText(QString::fromStdString(width));
        entry("htxt")->setText(QString::fromStdString(height));
    }
    // Reads the disk again at each call, so a value taken before a press can be compared with one
    // taken after it.
    std::string file() const { return readFile(store::settingsPath()); }
};

TEST(SettingsPage, FreshPageShowsTheOptionsFromTheStartUpLinesWithSaveAndFieldsHidden) {
    Settings page;
    // Has to stop the test on failure, since the next line takes element 0.
    ASSERT_EQ(page.visibleInPanel().size(), 1u);
    QWidget* frame = page.visibleInPanel()[0];
    EXPECT_EQ(frame->objectName(), "mainContent");
    EXPECT_EQ(page.cellOf(frame), std::make_pair(0, 0));

    EXPECT_EQ(page.shown<QLabel>("setTitle")->text(), "SETTINGS");
    EXPECT_EQ(page.shown<QLabel>("setTitle")->pos(), QPoint(350, 40));
    EXPECT_EQ(page.box("themeChk")->text(), "Enables dark mode - requires restart");
    EXPECT_EQ(page.box("startupChk")->text(), "Run on startup using saved profile - requires restart");
    EXPECT_EQ(page.box("minTrayChk")->text(), "Minimize to system tray when closed - requires restart");
    EXPECT_EQ(page.shown<QPushButton>("resBtn")->text(), "Change resolution");
    EXPECT_TRUE(page.visible("setDefault"));
    for (const char* hidden : {"save", "wlbl", "wtxt", "hlbl", "htxt"}) EXPECT_FALSE(page.visible(hidden)) << hidden;

    EXPECT_FALSE(page.box("themeChk")->isChecked());
    EXPECT_TRUE(page.box("startupChk")->isChecked());
    EXPECT_FALSE(page.box("minTrayChk")->isChecked());
    EXPECT_EQ(page.entry("wtxt")->text(), "1280");
    EXPECT_EQ(page.entry("htxt")->text(), "720");
    EXPECT_TRUE(page.boxes.empty());
}

TEST(SettingsPage, StandsAtThePanelsLeftEdgeAsWideAsItsContents) {
    Settings page;
    // Without this press the resolution fields and the save button are hidden and have no place in
    // the layout to measure.
    page.press("resBtn");
    QWidget* frame = page.shown<QFrame>("mainContent");
    EXPECT_EQ(frame->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(frame->height(), page.main->height());
    EXPECT_EQ(frame->width(), frame->sizeHint().width());
    // Shows that the panel has width to spare; otherwise a frame stretched across it could pass
    // the check against its size hint.
    EXPECT_LT(frame->width(), page.main->width());
    // Rows keep their natural heights from the top; the spare height lies
    // below the buttons.
    int bottom = 0;
    // The names stand in the order of the rows from the top, so a new row must be added here at
    // its own place.
    for (const char* name :
         {"themeChk", "startupChk", "minTrayChk", "coreChk", "resFrm", "screenFrm", "cameraFrm", "steadyFrm", "edgesFrm"}) {
        const QRect row = page.shown<QWidget>(name)->geometry();
        EXPECT_EQ(row.top(), bottom) << name;
        EXPECT_EQ(row.left(), 0) << name;
        // QRect::bottom() is top + height - 1: a row at 0 with height 30 has its bottom at 29, and
        // the next must start at 30. Any gap or overlap fails the check on top().
        bottom = row.bottom() + 1;
    }
    EXPECT_EQ(page.shown<QWidget>("setDefault")->y(), bottom);

    const QRect setDefault = page.shown<QWidget>("setDefault")->geometry();
    const QRect save = page.shown<QWidget>("save")->geometry();
    EXPECT_GE(save.left(), setDefault.right());
    EXPECT_EQ(save.size(), QSize(50 + 130, 60 + 55));
    EXPECT_EQ(setDefault.size(), QSize(70 + 130, 60 + 55));
    // Starts below zero so that a first widget at x = 0 passes.
    int previous = -1;
    for (const char* name : {"resBtn", "wlbl", "wtxt", "hlbl", "htxt"}) {
        const int x = page.shown<QWidget>(name)->x();
        EXPECT_GT(x, previous) << name;
        previous = x;
    }
}

// The second press brings the tick back to its saved value, yet save stays: the button follows the
// user's touch, not a difference from the file.
TEST(SettingsPage, AUsersTickShowsSaveAndAnUntickDoesNotHideIt) {
    for (const char* name : {"themeChk", "startupChk", "minTrayChk"}) {
        Settings page;
        page.press(name);
        EXPECT_TRUE(page.visible("save")) << name;
        page.press(name);
        EXPECT_TRUE(page.visible("save")) << name;
        EXPECT_FALSE(page.visible("wtxt")) << name;
    }
}

TEST(SettingsPage, ChangeResolutionShowsTheFieldsAndSaveAndASecondPressChangesNothing) {
    Settings page;
    page.press("resBtn");
    std::vector<QRect> first;
    for (const char* name : {"wlbl", "wtxt", "hlbl", "htxt", "save"}) {
        ASSERT_TRUE(page.visible(name)) << name;
        first.push_back(page.shown<QWidget>(name)->geometry());
    }
    page.press("resBtn");
    std::vector<QRect> second;
    for (const char* name : {"wlbl", "wtxt", "hlbl", "htxt", "save"}) second.push_back(page.shown<QWidget>(name)->geometry());
    // Equal rectangles rule out a second press that shifts the row as well as one that toggles it.
    EXPECT_EQ(first, second);
}

// Start-up accepts these words in any letter case and acts on them so; the
// page shows the same, and a save writes them in the program's spelling.
TEST(SettingsPage, ValuesWithOtherCapitalsShowAsTheProgramReadsThemAndSaveInItsSpelling) {
    Settings page({"theme: Dark", "wsize: 1280", "hsize: 720", "startup: true", "minimizeToTray: TRUE"});
    for (const char* name : {"themeChk", "startupChk", "minTrayChk"}) EXPECT_TRUE(page.box(name)->isChecked()) << name;
    // Brings up save without altering a value, so the new spelling in the file comes from the save
    // alone.
    page.press("resBtn");
    page.press("save");
    EXPECT_EQ(page.file(), store::joinLines({"theme: dark", "wsize: 1280", "hsize: 720", "startup: True",
                                             "minimizeToTray: True"}));
}

TEST(SettingsPage, AnInvalidResolutionIsRefusedAndNothingIsWritten) {
    // Covers empty text, spaces, signs, a decimal point, a letter O in "1O80" and numbers too
    // large. 2147483648 is one above the largest signed 32-bit value, and 4294967296 is 2^32,
    // which would wrap to 0 if cut to 32 bits.
    const struct {
        const char* width;
        const char* height;
    } cases[] = {{"", "720"},         {" 1920", "1080"}, {"1920 ", "1080"},      {"+1920", "1080"},
                 {"-1920", "1080"},   {"19.20", "1080"}, {"1920", "1O80"},      {"1920", ""},
                 {"99999999999", "1080"}, {"2147483648", "1080"}, {"1920", "4294967296"}};
    for (const auto& c : cases) {
        Settings page;
        const std::string before = page.file();
        page.type(c.width, c.height);
        page.press("save");
        ASSERT_EQ(page.boxes.size(), 1u) << c.width << "x" << c.height;
        EXPECT_EQ(page.boxes[0].title, invalidTitle);
        EXPECT_EQ(page.boxes[0].text, invalidText);
        EXPECT_EQ(page.boxes[0].kind, shell::BoxKind::warning);
        EXPECT_EQ(page.file(), before) << c.width << "x" << c.height;
        EXPECT_TRUE(page.visible("save"));
    }
}

TEST(SettingsPage, TheRealInvalidResolutionBoxIsAnErrorBox) {
    Settings page;
    page.type("", "720");
    page.showRealBoxes();
    const auto seen = answerBoxes({QMessageBox::Ok});
    page.press("save");
    ASSERT_TRUE(boxesAnswered());
    ASSERT_EQ(seen->size(), 1u);
    EXPECT_EQ(seen->at(0).title, invalidTitle);
    EXPECT_EQ(seen->at(0).text, invalidText);
    EXPECT_EQ(seen->at(0).kind, shell::BoxKind::warning);
    EXPECT_TRUE(page.visible("save"));
}

TEST(SettingsPage, SaveWritesTheFiveLinesInOrderWithTheResolutionAsTyped) {
    // The digits are kept as text: "007" is written as 007, not 7. Zero is accepted, and
    // 2147483647 is the last value that passes, as the test of refused values has 2147483648.
    const struct {
        const char* width;
        const char* height;
    } cases[] = {{"007", "0720"}, {"0", "0"}, {"2147483647", "1"}};
    for (const auto& c : cases) {
        Settings page;
        page.press("themeChk");
        page.press("minTrayChk");
        page.type(c.width, c.height);
        page.press("save");
        EXPECT_EQ(page.file(), store::joinLines({"theme: dark", std::string("wsize: ") + c.width,
                                                 std::string("hsize: ") + c.height, "startup: True",
                                                 "minimizeToTray: True"}));
    }
}

TEST(SettingsPage, SaveWithTheFieldsHiddenWritesTheResolutionTheyWereFilledWith) {
    Settings page;
    page.press("startupChk");
    page.press("save");
    EXPECT_EQ(page.file(), store::joinLines({"theme: light", "wsize: 1280", "hsize: 720", "startup: False",
                                             "minimizeToTray: False"}));
}

TEST(SettingsPage, SaveConfirmsAndHidesTheSaveButtonOnlyOnceTheBoxIsClosed) {
    Settings page;
    // Starts as the opposite of what is expected, so the test also fails if onBox never runs.
    bool saveShownDuringBox = false;
    page.user->onBox = [&](const BoxRecord&) { saveShownDuringBox = page.visible("save"); };
    page.type("1920", "1080");
    page.press("save");
    ASSERT_EQ(page.boxes.size(), 1u);
    EXPECT_EQ(page.boxes[0].title, savedTitle);
    EXPECT_EQ(page.boxes[0].text, savedText);
    EXPECT_EQ(page.boxes[0].kind, shell::BoxKind::information);
    EXPECT_TRUE(saveShownDuringBox);
    EXPECT_FALSE(page.visible("save"));
    EXPECT_TRUE(page.visible("wtxt"));

    // The fields stay open after a save, but text set by code does not bring the button back;
    // settle() lets pending events run before that is checked.
    page.entry("wtxt")->setText("800");
    PageWindow::settle();
    EXPECT_FALSE(page.visible("save"));
    page.press("resBtn");
    EXPECT_TRUE(page.visible("save"));
}

TEST(SettingsPage, TheRealChangesSavedBoxIsAnInformationBox) {
    Settings page;
    page.press("themeChk");
    page.showRealBoxes();
    const auto seen = answerBoxes({QMessageBox::Ok});
    page.press("save");
    ASSERT_TRUE(boxesAnswered());
    ASSERT_EQ(seen->size(), 1u);
    EXPECT_EQ(seen->at(0).title, savedTitle);
    EXPECT_EQ(seen->at(0).text, savedText);
    EXPECT_EQ(seen->at(0).kind, shell::BoxKind::information);
    EXPECT_FALSE(page.visible("save"));
}

TEST(SettingsPage, RestoreWritesTheDefaultTextAndShowsItWithSaveAlreadyHidden) {
    Settings page;
    bool saveShownDuringBox = true;
    page.user->onBox = [&](const BoxRecord&) { saveShownDuringBox = page.visible("save"); };
    // Leaves an unsaved tick and a visible save button, so that the restore has both to undo.
    page.press("minTrayChk");
    page.press("setDefault");
    // The size is that of the primary monitor in the settings choices tests, not the 1280 by 720
    // of the start-up lines.
    EXPECT_EQ(page.file(), store::defaultText(1920, 1080));
    ASSERT_EQ(page.boxes.size(), 1u);
    EXPECT_EQ(page.boxes[0].title, savedTitle);
    EXPECT_EQ(page.boxes[0].text, savedText);
    EXPECT_FALSE(saveShownDuringBox);
    EXPECT_TRUE(page.box("themeChk")->isChecked());
    EXPECT_FALSE(page.box("startupChk")->isChecked());
    EXPECT_FALSE(page.box("minTrayChk")->isChecked());
    EXPECT_EQ(page.entry("wtxt")->text(), "1920");
    EXPECT_EQ(page.entry("htxt")->text(), "1080");
}

// The page is built once: reopened, it shows what was last saved, with
// unsaved changes dropped and the save button and fields hidden again.
TEST(SettingsPage, ReopeningShowsTheSavedValuesAndNothingUnsaved) {
    Settings page;
    QWidget* first = page.window->currentPage();
    page.press("themeChk");
    page.type("640", "480");
    page.press("save");
    // Comes after the save, so startup is still True in the file; the box found ticked below shows
    // that this untick was dropped.
    page.press("startupChk");
    page.press("howtouse");
    page.press("settings");

    EXPECT_EQ(page.window->currentPage(), first);
    ASSERT_EQ(page.visibleInPanel().size(), 1u);
    EXPECT_EQ(page.cellOf(page.visibleInPanel()[0]), std::make_pair(0, 0));
    EXPECT_TRUE(page.box("themeChk")->isChecked());
    EXPECT_TRUE(page.box("startupChk")->isChecked());
    EXPECT_EQ(page.entry("wtxt")->text(), "640");
    EXPECT_EQ(page.entry("htxt")->text(), "480");
    for (const char* hidden : {"save", "wlbl", "wtxt"}) EXPECT_FALSE(page.visible(hidden)) << hidden;
    // findChildren() counts hidden widgets too, so a second page built behind the first would show
    // up here.
    EXPECT_EQ(page.window->findChildren<QCheckBox*>("themeChk").size(), 1);
}

// Tests run as root, for whom permissions stop nothing: a folder where the
// settings file should be makes every write of it fail.
TEST(SettingsPage, ASettingsFileThatCannotBeWrittenIsReportedAndThePageStaysAsItWas) {
    for (const char* button : {"save", "setDefault"}) {
        Settings page;
        page.press("themeChk");
        // The file has to go first, as a folder cannot be made under a name that is taken.
        std::filesystem::remove(store::settingsPath());
        std::filesystem::create_directory(store::settingsPath());
        page.press(button);
        ASSERT_EQ(page.boxes.size(), 1u) << button;
        EXPECT_EQ(page.boxes[0].title, "Error");
        EXPECT_NE(page.boxes[0].text.find(store::settingsPath()), std::string::npos) << page.boxes[0].text;
        EXPECT_TRUE(page.visible("save")) << button;
        EXPECT_TRUE(page.box("themeChk")->isChecked()) << button;
        // For setDefault this shows that the default size does not reach the fields when its write
        // has failed.
        EXPECT_EQ(page.entry("wtxt")->text(), "1280");
        EXPECT_TRUE(page.window->isVisible());
    }
}

}  // namespace
