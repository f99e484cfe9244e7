// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMessageBox>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/messagebox.h"

// A message box as the user met it. A real box that is neither an error,
// an information nor a question box records as an unknown kind.
struct BoxRecord {
    std::string title;
    std::string text;
    shell::BoxKind kind = shell::BoxKind::warning;
};

// Takes the user's place at every box the program shows while it lives:
// records the box and answers a question by its title, or with the default.
class BoxAnswers {
public:
    explicit BoxAnswers(bool yesByDefault = false);
    ~BoxAnswers();
    BoxAnswers(const BoxAnswers&) = delete;
    BoxAnswers& operator=(const BoxAnswers&) = delete;

    bool asked(const std::string& title) const;

    std::vector<BoxRecord> boxes;
    std::map<std::string, bool> answers;
    std::function<void(const BoxRecord&)> onBox;  // runs while the box is up

private:
    bool yesByDefault_;
};

// Presses the given buttons in the next real message boxes, one each, as a
// user would, and records what each box said. A box beyond the list is
// recorded too and answered No (or its only button), so an unexpected box
// fails the test instead of hanging it. Answering stops when the record is
// dropped.
std::shared_ptr<std::vector<BoxRecord>> answerBoxes(std::vector<QMessageBox::StandardButton> buttons);

// Runs the event loop until `arrived` holds, for the answer of a box that
// something in the test answers; false when it never did. The bound is wide:
// it only keeps a box nobody answers from hanging the suite.
bool answered(const std::function<bool()>& arrived);

// Runs the event loop until no real box is up or waiting, as answerBoxes
// answers them; false when one stayed.
bool boxesAnswered();
