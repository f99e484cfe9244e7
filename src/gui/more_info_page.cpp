// PLACEHOLDER: replaced by the more-info page work.
#include "gui/more_info_page.h"
namespace gui {
void howToUse(QWidget*, const Palette&) {}
}  // namespace gui
