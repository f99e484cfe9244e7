#pragma once
#include <memory>
#include <vector>

#include "support/box_answer.h"

// Answers the next real message boxes in turn, one button each, as a user
// would, and records what each box said. A box beyond the list is recorded
// too and answered No (or its only button), so an unexpected box fails the
// test instead of hanging it. Answering stops when the record is dropped.
std::shared_ptr<std::vector<SeenBox>> answerBoxes(std::vector<QMessageBox::StandardButton> buttons);
