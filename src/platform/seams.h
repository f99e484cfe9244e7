// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <deque>
#include <functional>
#include <string>


namespace platform {

// Which message box: popUp takes information (1) or question (2, and any
// other number); warning is the error box.
enum class BoxKind : int { warning = 0, information = 1, question = 2 };

// Stands in for the user at a message box; the return value answers a question.
using BoxAnswerer = std::function<bool(const std::string& title, const std::string& message, BoxKind kind)>;

// What a test may still put in place of the real camera, keyboard and user
// for code that is not handed its devices. Kept together so that one call puts all of it back and
// any number of tests can share a process.
struct Seams {
    std::deque<int> keyScript;          // answers to the next key polls
    BoxAnswerer boxAnswerer;            // empty: real message boxes
    std::string assetDir;               // empty: found from the executable
};

Seams& seams();

// The real camera, keyboard and user again.
void resetSeams();

}  // namespace platform
