// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/pictures.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include "base/failure.h"
#include "gui/scale.h"
#include "platform/paths.h"

namespace gui {
namespace {

// Read by the reader of the file's own format alone: guessing the format
// would first load every image plugin installed (and the libraries they
// pull in) before the window could show.
QImage readPicture(const std::string& path) {
    const QString file = QString::fromStdString(path);
    QImageReader reader(file, QFileInfo(file).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

// Qt's own reader and smooth scaling: the pages' pictures need no vision
// library, which the program loads only when a camera is first needed.
QPixmap loadPicture(const std::string& asset, QSize size) {
    const std::string path = platform::assetPath(asset);
    QImage picture = readPicture(path);
    if (picture.isNull()) throw base::Failure("Cannot load the picture " + path);
    const QSize wanted = px(size.isValid() ? size : picture.size());
    if (picture.size() != wanted)
        picture = picture.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(picture);
}

QIcon loadIcon(const std::string& asset) {
    return QIcon(QPixmap::fromImage(readPicture(platform::assetPath(asset))));
}

}  // namespace gui
