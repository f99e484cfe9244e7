#pragma once
#include <functional>
#include <string>

namespace sharedmodules {

// Kind 1 informs and returns false; any other kind asks yes or no and returns
// true only for Yes. Modal, with or without the main window on screen.
bool popUp(const std::string& title, const std::string& message, int kind);

// An error box with one OK button.
void warning(const std::string& title, const std::string& message);

// What tests put in the user's place. kind is popUp's kind, or 0 for warning;
// the return value is the answer to a question.
using Answerer = std::function<bool(const std::string& title, const std::string& message, int kind)>;

// While an answerer is installed no real box is shown; an empty one restores
// the real boxes.
void setAnswerer(Answerer answerer);

}  // namespace sharedmodules
