#pragma once
class QWidget;

namespace gui {

// One tracking run from the stored profile and resolution, read afresh.
void startTracking(QWidget* root);

}  // namespace gui
