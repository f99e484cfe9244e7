// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include <QPixmap>
#include <QSize>

namespace gui {

// Loads one of platform::assets, smoothly resampled to the given designed
// size (or its own) at the window's scale. Throws base::Failure naming the
// file when it cannot be loaded.
QPixmap loadPicture(const std::string& asset, QSize size = QSize());

}  // namespace gui
