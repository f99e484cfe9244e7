// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/home_page.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

#include "gui/grid.h"

namespace gui {
namespace {

// The words of the home picture (scripts/assets/home.sh draws them), for
// screen readers, which cannot read a picture.
const char* const pictureText = QT_TRANSLATE_NOOP("HomePage",
    "Getting started. Your light is the mouse: a webcam watches the screen and the pointer follows. "
    "1. >> CALIBRATION: click the four corners of your screen in the camera picture, then choose the light's "
    "colour. "
    "2. >> START: move the light over the screen: the mouse follows it and holds the left button down (drag "
    "mode). "
    "3. Hold still, or come in from an edge: rest the light to switch drag and draw mode. Edges can hover or "
    "click: choose which under >> SETTINGS. "
    "ESC stops tracking from any window on X11; so does the tray's \"Stop tracking\". On Wayland: ESC while a "
    "Corvana window has the focus, the tray's \"Stop tracking\", or the desktop's sharing indicator.");

}  // namespace

// The label is made in the initialiser list as a child of the page, which therefore deletes it. It
// has no picture yet; the page stays blank until setPicture is called.
HomePage::HomePage(QWidget* parent) : QWidget(parent), picture_(new QLabel(this)) {
    setObjectName("homePage");
    picture_->setObjectName("mainimglbl");
    picture_->setAccessibleName(QCoreApplication::translate("HomePage", "Getting started"));
    // QT_TRANSLATE_NOOP only marks the text for the translators; the lookup happens here, so the
    // translation must be installed before the page is built. The context "HomePage" has to be the
    // same in both places.
    picture_->setAccessibleDescription(QCoreApplication::translate("HomePage", pictureText));
    place(panelGrid(this), picture_, 0, 0, centred);
}

// A null pixmap is allowed and leaves the label empty, while the description for screen readers
// stays.
void HomePage::setPicture(const QPixmap& picture) { picture_->setPixmap(picture); }

}  // namespace gui
