// PLACEHOLDER: replaced by the screen mapping work.
#include "calibrate/warp.h"
#include "store/failure.h"
namespace calibrate {
CornerRoles orderCorners(const store::Corners&) { throw store::Failure("not built"); }
cv::Mat warpImage(const store::Corners&) { throw store::Failure("not built"); }
void warpFrame(const cv::Mat&, const cv::Mat&, cv::Mat&) { throw store::Failure("not built"); }
}  // namespace calibrate
