#pragma once
#include <string>

#include <QPixmap>
#include <QSize>

namespace gui {

// Loads a PNG, resampled with a Lanczos filter when a size is given.
// Throws store::Failure naming the file when it cannot be loaded.
QPixmap loadPicture(const std::string& path, QSize size = QSize());

}  // namespace gui
