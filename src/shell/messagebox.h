// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>

class QMessageBox;

namespace shell {

// Which message box: popUp takes information (1) or question (2, and any
// other number); warning is the error box.
enum class BoxKind : int { warning = 0, information = 1, question = 2 };

// Stands in for the user at every message box; the return value answers a
// question. Boxes are raised from every path of the program, start-up repairs
// before any window included, so it is one for the process.
using BoxAnswerer = std::function<bool(const std::string& title, const std::string& message, BoxKind kind)>;

// Every box returns at once and is answered in the event loop: what follows
// the box goes in `then`, which runs once the user has answered. Boxes are
// modal for the whole program, with or without the main window on screen,
// and come one at a time in the order they were raised; those raised before
// the event loop runs wait for it.

// Information answers false; any other kind asks yes or no and answers true
// only for Yes.
void popUp(const std::string& title, const std::string& message, BoxKind kind,
           std::function<void(bool yes)> then = {});

// An error box with one OK button.
void warning(const std::string& title, const std::string& message, std::function<void()> then = {});

// "Error", the title of most error boxes, in the user's language.
std::string errorTitle();

// A box the caller made, shown in its turn like the others; `then` gets the
// standard button that closed it. The box is deleted once answered.
void showBox(QMessageBox* box, std::function<void(int button)> then);

// Runs `then` once no box is up or waiting: at once when none is.
void afterBoxes(std::function<void()> then);

// Whether a box is up or waiting for its turn.
bool boxesPending();

// While an answerer is installed no real box is shown and each box is
// answered before it returns; an empty one restores the real boxes.
void setAnswerer(BoxAnswerer answerer);

// The answerer in place; empty while real boxes are shown.
const BoxAnswerer& answerer();

}  // namespace shell
