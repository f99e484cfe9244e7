// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <vector>

#include "shell/messagebox.h"
#include "support/boxes.h"

namespace {

using shell::BoxKind;

// Each row passes `kind` as a plain number cast to `BoxKind`, presses one button and names the box
// expected. Kinds 2 and 3 are both expected to show as a question and to give true on Yes, while
// kind 1 gives false on its OK.
TEST(MessageBoxes, RealBoxesAnswerAsTheUserChose) {
    const struct {
        int kind;
        QMessageBox::StandardButton press;
        BoxKind shown;
        bool result;
    } cases[] = {
        {1, QMessageBox::Ok, BoxKind::information, false},
        {2, QMessageBox::Yes, BoxKind::question, true},
        {2, QMessageBox::No, BoxKind::question, false},
        {3, QMessageBox::Yes, BoxKind::question, true},
        {3, QMessageBox::No, BoxKind::question, false},
    };
    for (const auto& c : cases) {
        const auto seen = answerBoxes({c.press});
        // An empty optional means no answer has come yet. A plain bool starting at false could not
        // tell that from the false the information row expects, and the wait below would have
        // nothing to watch.
        std::optional<bool> yes;
        shell::popUp("Title", "Line one\nline two", static_cast<BoxKind>(c.kind), [&](bool y) { yes = y; });
        ASSERT_TRUE(answered([&] { return yes.has_value(); })) << c.kind;
        EXPECT_EQ(*yes, c.result) << c.kind;
        // Asserted rather than expected, since a failure must leave the test before `at(0)` is
        // reached on an empty record.
        ASSERT_EQ(seen->size(), 1u) << c.kind;
        EXPECT_EQ(seen->at(0).title, "Title");
        EXPECT_EQ(seen->at(0).text, "Line one\nline two");
        EXPECT_EQ(seen->at(0).kind, c.shown);
    }
}

TEST(MessageBoxes, WarningIsAnErrorBoxWithOk) {
    const auto seen = answerBoxes({QMessageBox::Ok});
    bool done = false;
    shell::warning("Error", "Something went wrong", [&] { done = true; });
    ASSERT_TRUE(answered([&] { return done; }));
    ASSERT_EQ(seen->size(), 1u);
    EXPECT_EQ(seen->at(0).title, "Error");
    EXPECT_EQ(seen->at(0).kind, BoxKind::warning);
}

// Boxes appear whether the main window is hidden or was never shown, and
// closing one never ends the program.
TEST(MessageBoxes, ShowWithTheMainWindowHiddenAndDoNotEndTheProgram) {
    QWidget root;
    root.show();
    root.hide();
    const auto seen = answerBoxes({QMessageBox::Ok});
    bool done = false;
    shell::warning("Error", "while hidden", [&] { done = true; });
    ASSERT_TRUE(answered([&] { return done; }));
    EXPECT_EQ(seen->size(), 1u);

    bool stillRunning = false;
    // Qt's `quit()` ends the event loop with 0, so the 7 shows that this timer ended it and not
    // the closing of the box before it.
    QTimer::singleShot(100, [&] {
        stillRunning = true;
        QApplication::exit(7);
    });
    EXPECT_EQ(QApplication::exec(), 7);
    EXPECT_TRUE(stillRunning);
}

TEST(MessageBoxes, AnAnswererTakesTheUsersPlace) {
    // Nothing waits between the calls and the checks, so each callback must have run by the time
    // its `popUp` returns. The answer true reaches the question, while the information box still
    // reports false, which gives {false, true}.
    BoxAnswers user(true);
    std::vector<bool> said;
    shell::popUp("Info", "x", BoxKind::information, [&](bool yes) { said.push_back(yes); });
    shell::popUp("Ask", "x", BoxKind::question, [&](bool yes) { said.push_back(yes); });
    shell::warning("Error", "x");
    EXPECT_EQ(said, std::vector<bool>({false, true}));
    ASSERT_EQ(user.boxes.size(), 3u);
    EXPECT_EQ(user.boxes[0].kind, BoxKind::information);
    EXPECT_EQ(user.boxes[1].kind, BoxKind::question);
    EXPECT_EQ(user.boxes[2].kind, BoxKind::warning);
}

}  // namespace
