// PLACEHOLDER: replaced by the tracking work.
#include "gui/tracking_launcher.h"
namespace gui {
void startTracking(QWidget*) {}
}  // namespace gui
