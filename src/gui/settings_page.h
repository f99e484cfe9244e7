#pragma once
#include <string>
#include <vector>

#include "gui/palette.h"

class QWidget;

namespace gui {

// Built anew at each opening from the settings lines read at start-up.
void viewSettings(QWidget* main, const Palette& color, const std::vector<std::string>& config,
                  const std::string& defaultText);

}  // namespace gui
