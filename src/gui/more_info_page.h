#pragma once
#include "gui/palette.h"

class QWidget;

namespace gui {

void howToUse(QWidget* main, const Palette& color);

}  // namespace gui
