// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/more_info_page.h"

#include <QGridLayout>
#include <QIcon>
#include <QPushButton>

#include "base/failure.h"
#include "gui/grid.h"
#include "gui/links.h"
#include "gui/pictures.h"
#include "platform/assets.h"
#include "sharedmodules/messagebox.h"

namespace gui {
namespace {

const QSize linkPicture(256, 256);

QPushButton* linkButton(QWidget* page, const char* name, const QPixmap& picture, const Palette& color,
                        const char* url) {
    auto* button = new QPushButton(page);
    button->setObjectName(name);
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
    plainClickable(button);
    // A push button asks a few pixels beside its icon for text; the fixed
    // content size keeps it to the picture.
    button->setStyleSheet(QString("#%1 { border: none; background: %2; min-width: %3px; max-width: %3px; "
                                  "min-height: %4px; max-height: %4px; %5 }")
                              .arg(name, color.s)
                              .arg(picture.width())
                              .arg(picture.height())
                              .arg(boxStyle({120, 0, 0, 0}, {5, 5})));
    QObject::connect(button, &QPushButton::clicked, [url] { openLink(url); });
    return button;
}

}  // namespace

std::optional<MoreInfoPage::Pictures> MoreInfoPage::loadPictures() {
    try {
        return Pictures{loadPicture(platform::assets::projectLink, linkPicture)};
    } catch (const base::Failure& failure) {
        sharedmodules::warning("Error", failure.what());
        return std::nullopt;
    }
}

MoreInfoPage::MoreInfoPage(const Palette& color, const Pictures& pictures, QWidget* parent) : QWidget(parent) {
    setObjectName("moreInfoPage");
    QGridLayout* grid = panelGrid(this);
    place(grid, linkButton(this, "websitebtn", pictures.project, color, projectPageUrl), 0, 0, centred);
}

}  // namespace gui
