// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace gui {

// Loads one of platform::assets, smoothly resampled to the given designed
// size (or its own) at the window's scale. Throws base::Failure naming the
// file when it cannot be loaded.
QPixmap loadPicture(const std::string& asset, QSize size = QSize());

// One of platform::assets as an icon at its own size; empty when it cannot
// be read, as a window without its icon still works.
QIcon loadIcon(const std::string& asset);

}  // namespace gui
