// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/more_info_page.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/failure.h"
#include "gui/grid.h"
#include "gui/links.h"
#include "gui/palette.h"
#include "gui/pictures.h"
#include "gui/scale.h"
#include "platform/assets.h"
#include "platform/paths.h"
#include "shell/messagebox.h"

namespace gui {
namespace {

// Fills a panel page with a picture button that opens the project's page and, beside it, a column
// of text. The constructor needs the pixmap that loadPictures() returns, so a failed load is
// reported without building the page. Button and text meet in one label, hidden at first: the
// click handler fills and shows it when openLink() returns false.
const QSize linkPicture(256, 256);
// Beside the 386-pixel button this still fits the panel at the designed size.
const int textWidth = 440;

QString aboutText() {
    // One arg() call fills %1 and %2 in a single pass, so a percent sign in the first value is not
    // taken for a place marker.
    return QCoreApplication::translate("MoreInfoPage",
                                       "Corvana %1\n\n"
                                       "Turns a display into a touch surface with a webcam and a coloured light.\n\n"
                                       "Free software: you may share and change it under the GNU General Public "
                                       "License, version 3 or later (GPL-3.0-or-later).\n\n"
                                       "Its source code is on the project's page, %2.")
        .arg(platform::programVersion, projectPageUrl);
}

// `name` is both the object name and the style sheet's selector, so the colours depend on the two
// matching. The fixed width makes long text wrap and grow downwards.
QLabel* pageText(QWidget* parent, const char* name, const QString& text, const Palette& color) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(uiFont(12));
    label->setWordWrap(true);
    label->setFixedWidth(px(textWidth));
    label->setStyleSheet(QString("#%1 { color: %2; background: %3; }").arg(name, color.t, color.s));
    return label;
}

// Where no browser opens, the address is shown to be copied, and the focus
// goes there so that a screen reader reads it out.
QLabel* addressToCopy(QWidget* parent, const Palette& color) {
    QLabel* label = pageText(parent, "linkAddress", QString(), color);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Must follow the interaction flags: setting those makes QLabel choose its own focus policy,
    // which here would leave out the Tab key.
    label->setFocusPolicy(Qt::StrongFocus);
    label->hide();
    return label;
}

void offerToCopy(QLabel* label, const char* url) {
    label->setText(
        QCoreApplication::translate("MoreInfoPage", "No web browser opened. The address, to copy:\n%1").arg(url));
    // Shown before it is focused, as a hidden widget does not get the focus until it becomes
    // visible. Nothing here hides it again.
    label->show();
    label->setFocus();
}

// The click handler keeps `url` and `fallback` as bare pointers, so both must stay valid as long
// as the button can be clicked.
QPushButton* linkButton(QWidget* page, const char* name, const QPixmap& picture, const Palette& color,
                        const char* url, QLabel* fallback) {
    auto* button = new QPushButton(page);
    button->setObjectName(name);
    button->setIcon(QIcon(picture));
    // The pixmap is already at the window's scale; px() here would apply that scale twice.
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
    QObject::connect(button, &QPushButton::clicked, [url, fallback] {
        if (!openLink(url)) offerToCopy(fallback, url);
    });
    return button;
}

}  // namespace

std::optional<MoreInfoPage::Pictures> MoreInfoPage::loadPictures() {
    try {
        return Pictures{loadPicture(platform::assets::projectLink, linkPicture)};
    } catch (const base::Failure& failure) {
        // Other exceptions than base::Failure pass through to the caller.
        shell::warning(shell::errorTitle(), failure.what());
        return std::nullopt;
    }
}

MoreInfoPage::MoreInfoPage(const Palette& color, const Pictures& pictures, QWidget* parent) : QWidget(parent) {
    setObjectName("moreInfoPage");
    QGridLayout* grid = panelGrid(this);
    auto* about = new QWidget(this);
    about->setObjectName("about");
    auto* column = new QVBoxLayout(about);
    column->setContentsMargins(px(40), 0, 0, 0);
    column->setSpacing(px(20));
    column->addWidget(pageText(about, "aboutText", aboutText(), color));
    // Made before the button, whose click handler needs it. While hidden it takes no room in the
    // column.
    QLabel* fallback = addressToCopy(about, color);
    column->addWidget(fallback);
    place(grid, linkButton(this, "websitebtn", pictures.project, color, projectPageUrl, fallback), 0, 0, centred);
    place(grid, about, 0, 1, centred);
}

}  // namespace gui
