#pragma once
#include <string>

namespace platform {

// Where an asset (one of platform::assets) lies on disk.
std::string assetPath(const std::string& relative);

}  // namespace platform
