#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "sharedmodules/messagebox.h"
#include "support/box_answer.h"

namespace {

TEST(MessageBoxes, RealBoxesAnswerAsTheUserChose) {
    const struct {
        int kind;
        QMessageBox::StandardButton press;
        QMessageBox::Icon icon;
        bool result;
    } cases[] = {
        {1, QMessageBox::Ok, QMessageBox::Information, false},
        {2, QMessageBox::Yes, QMessageBox::Question, true},
        {2, QMessageBox::No, QMessageBox::Question, false},
        {3, QMessageBox::Yes, QMessageBox::Question, true},
        {3, QMessageBox::No, QMessageBox::Question, false},
    };
    for (const auto& c : cases) {
        auto seen = answerNextBox(c.press);
        EXPECT_EQ(sharedmodules::popUp("Title", "Line one\nline two", c.kind), c.result) << c.kind;
        EXPECT_TRUE(seen->shown);
        EXPECT_EQ(seen->title, "Title");
        EXPECT_EQ(seen->text, "Line one\nline two");
        EXPECT_EQ(seen->icon, c.icon);
    }
}

TEST(MessageBoxes, WarningIsAnErrorBoxWithOk) {
    auto seen = answerNextBox(QMessageBox::Ok);
    sharedmodules::warning("Error", "Something went wrong");
    EXPECT_TRUE(seen->shown);
    EXPECT_EQ(seen->title, "Error");
    EXPECT_EQ(seen->icon, QMessageBox::Critical);
}

// Boxes appear whether the main window is hidden or was never shown, and
// closing one never ends the program.
TEST(MessageBoxes, ShowWithTheMainWindowHiddenAndDoNotEndTheProgram) {
    QWidget root;
    root.show();
    root.hide();
    auto seen = answerNextBox(QMessageBox::Ok);
    sharedmodules::warning("Error", "while hidden");
    EXPECT_TRUE(seen->shown);

    bool stillRunning = false;
    QTimer::singleShot(100, [&] {
        stillRunning = true;
        QApplication::exit(7);
    });
    EXPECT_EQ(QApplication::exec(), 7);
    EXPECT_TRUE(stillRunning);
}

TEST(MessageBoxes, AnAnswererTakesTheUsersPlace) {
    std::vector<std::string> asked;
    sharedmodules::setAnswerer([&](const std::string& title, const std::string&, int kind) {
        asked.push_back(title + "/" + std::to_string(kind));
        return true;
    });
    EXPECT_FALSE(sharedmodules::popUp("Info", "x", 1));
    EXPECT_TRUE(sharedmodules::popUp("Ask", "x", 2));
    sharedmodules::warning("Error", "x");
    sharedmodules::setAnswerer(nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"Info/1", "Ask/2", "Error/0"}));
}

}  // namespace
