#include "platform/paths.h"

namespace platform {

std::string assetPath(const std::string& relative) { return "data/" + relative; }

}  // namespace platform
