// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/pictures.h"

#include <QImage>

#include "base/failure.h"
#include "gui/scale.h"
#include "platform/paths.h"

namespace gui {

// Qt's own reader and smooth scaling: the pages' pictures need no vision
// library, which the program loads only when a camera is first needed.
QPixmap loadPicture(const std::string& asset, QSize size) {
    const std::string path = platform::assetPath(asset);
    QImage picture(QString::fromStdString(path));
    if (picture.isNull()) throw base::Failure("Cannot load the picture " + path);
    const QSize wanted = px(size.isValid() ? size : picture.size());
    if (picture.size() != wanted)
        picture = picture.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(picture);
}

}  // namespace gui
