// PLACEHOLDER: replaced by the pointer modes work.
#include "track/pointer.h"
namespace track {
bool setHold(int, Hold&, Light) { return false; }
bool getHold(Hold&) { return false; }
bool changeMode(bool drawmode) { return !drawmode; }
void sound(bool) {}
cv::Point2d screenPosition(cv::Point, int, int) { return {}; }
void drag(cv::Point, int, int) {}
cv::Point2d draw(cv::Point, int, int, std::optional<cv::Point2d>) { return {}; }
void pointerStep(PointerState&, Light, int, int) {}
}  // namespace track
