// PLACEHOLDER: replaced by the profile work.
#include "store/profile.h"
#include "store/failure.h"
namespace store {
const char* const profilePath = "data/src/profile.txt";
std::string cornerText(const Corners&) { throw Failure("not built"); }
std::string boundsText(const MaskParams&) { throw Failure("not built"); }
std::string profileText(const Corners&, const MaskParams&) { throw Failure("not built"); }
void writeProfile(const Corners&, const MaskParams&) { throw Failure("not built"); }
std::string emptyProfile() { return "points: \nmaskparams: "; }
bool profileValid(const std::string&) { return true; }
bool isEmptyProfile(const std::string&) { return true; }
ProfileValues splitProfile(const std::vector<std::string>&) { throw Failure("not built"); }
Corners parseCorners(const std::string&) { throw Failure("not built"); }
MaskParams parseBounds(const std::string&) { throw Failure("not built"); }
}  // namespace store
