// PLACEHOLDER: replaced by the settings page work.
#include "gui/settings_page.h"
namespace gui {
void viewSettings(QWidget*, const Palette&, const std::vector<std::string>&, const std::string&) {}
}  // namespace gui
