// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/pictures.h"

#include <QFileInfo>
#include <QImageReader>
#include <filesystem>
#include <system_error>

#include "base/failure.h"
#include "gui/language.h"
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

// For 32-bit pictures with alpha, premultiplied or not.
bool opaque(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(line[x]) != 255) return false;
    }
    return true;
}

// Already in the layout a pixmap of the screen keeps (premultiplied alpha,
// or none where every pixel is opaque), so that turning it into a pixmap on
// the GUI thread is no more than a copy. The pixels are those the pixmap
// would have had from the file's own layout.
QImage inPixmapLayout(QImage picture) {
    if (!picture.hasAlphaChannel()) return std::move(picture).convertToFormat(QImage::Format_RGB32);
    if (picture.format() != QImage::Format_ARGB32_Premultiplied)
        picture = std::move(picture).convertToFormat(QImage::Format_ARGB32);
    // Looked at before premultiplying, which an opaque picture is spared.
    if (opaque(picture)) return std::move(picture).convertToFormat(QImage::Format_RGB32);
    return std::move(picture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A picture with words has a file for each language, images/save_de.png
// beside images/save.png; "de_AT" takes the "de" one where it has none.
std::string inLanguageInUse(const std::string& asset) {
    const size_t dot = asset.rfind('.');
    std::error_code error;
    for (std::string language = languageInUse(); !language.empty();) {
        const std::string translated = asset.substr(0, dot) + "_" + language + asset.substr(dot);
        if (std::filesystem::exists(platform::assetPath(translated), error)) return translated;
        const size_t cut = language.rfind('_');
        language = cut == std::string::npos ? "" : language.substr(0, cut);
    }
    return asset;
}

// Qt's own reader and smooth scaling: the pages' pictures need no vision
// library, which the program loads only when a camera is first needed.
QImage preparedPicture(const std::string& asset, QSize size) {
    const std::string path = platform::assetPath(inLanguageInUse(asset));
    QImage picture = readPicture(path);
    if (picture.isNull()) throw base::Failure("Cannot load the picture " + path);
    const QSize wanted = px(size.isValid() ? size : picture.size());
    if (picture.size() != wanted)
        picture = picture.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return inPixmapLayout(std::move(picture));
}

}  // namespace

QPixmap loadPicture(const std::string& asset, QSize size) {
    return QPixmap::fromImage(preparedPicture(asset, size));
}

PictureLoad::PictureLoad(const std::string& asset, QSize size)
    : picture_(std::async(std::launch::async, preparedPicture, asset, size)) {}

QPixmap PictureLoad::take() { return QPixmap::fromImage(picture_.get()); }

QIcon loadIcon(const std::string& asset) {
    return QIcon(QPixmap::fromImage(readPicture(platform::assetPath(asset))));
}

}  // namespace gui
