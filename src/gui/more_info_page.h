// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPixmap>
#include <QWidget>
#include <optional>

#include "gui/palette.h"

namespace gui {

// The link button to the project's page, and beside it what Corvana is: its
// version, licence and where its source is. When no browser opens, the
// address appears there as text to copy.
class MoreInfoPage : public QWidget {
public:
    struct Pictures {
        QPixmap project;
    };

    // Nothing, after an "Error" box naming the file, when the picture cannot
    // be loaded.
    static std::optional<Pictures> loadPictures();

    MoreInfoPage(const Palette& color, const Pictures& pictures, QWidget* parent);
};

}  // namespace gui
