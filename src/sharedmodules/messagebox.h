// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>

namespace sharedmodules {

// Which message box: popUp takes information (1) or question (2, and any
// other number); warning is the error box.
enum class BoxKind : int { warning = 0, information = 1, question = 2 };

// Stands in for the user at every message box; the return value answers a
// question. Boxes are raised from every path of the program, start-up repairs
// before any window included, so it is one for the process.
using BoxAnswerer = std::function<bool(const std::string& title, const std::string& message, BoxKind kind)>;

// Information returns false; any other kind asks yes or no and returns true
// only for Yes. Modal, with or without the main window on screen.
bool popUp(const std::string& title, const std::string& message, BoxKind kind);

// An error box with one OK button.
void warning(const std::string& title, const std::string& message);

// While an answerer is installed no real box is shown; an empty one restores
// the real boxes.
void setAnswerer(BoxAnswerer answerer);

// The answerer in place; empty while real boxes are shown.
const BoxAnswerer& answerer();

}  // namespace sharedmodules
