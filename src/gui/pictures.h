// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <future>
#include <string>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

namespace gui {

// Loads one of platform::assets, smoothly resampled to the given designed
// size (or its own) at the window's scale. Throws base::Failure naming the
// file when it cannot be loaded.
QPixmap loadPicture(const std::string& asset, QSize size = QSize());

// The same picture, read and resampled on a worker thread while the GUI
// thread builds what does not need it: decoding the home picture takes as
// long as building the rest of the window. The window's scale must be set
// before. take() waits for it and throws as loadPicture() does.
class PictureLoad {
public:
    explicit PictureLoad(const std::string& asset, QSize size = QSize());
    QPixmap take();

private:
    std::future<QImage> picture_;
};

// One of platform::assets as an icon at its own size; empty when it cannot
// be read, as a window without its icon still works.
QIcon loadIcon(const std::string& asset);

}  // namespace gui
