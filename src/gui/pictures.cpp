// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/pictures.h"

#include <QImage>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "base/failure.h"
#include "platform/paths.h"

namespace gui {

QPixmap loadPicture(const std::string& asset, QSize size) {
    const std::string path = platform::assetPath(asset);
    cv::Mat picture = cv::imread(path, cv::IMREAD_UNCHANGED);
    if (picture.empty()) throw base::Failure("Cannot load the picture " + path);
    if (size.isValid() && (picture.cols != size.width() || picture.rows != size.height()))
        cv::resize(picture, picture, cv::Size(size.width(), size.height()), 0, 0, cv::INTER_LANCZOS4);
    if (picture.depth() != CV_8U) picture.convertTo(picture, CV_8U, 1.0 / 257);
    if (picture.channels() == 1) cv::cvtColor(picture, picture, cv::COLOR_GRAY2BGRA);
    if (picture.channels() == 3) cv::cvtColor(picture, picture, cv::COLOR_BGR2BGRA);
    const QImage image(picture.data, picture.cols, picture.rows, static_cast<int>(picture.step),
                       QImage::Format_ARGB32);
    return QPixmap::fromImage(image.copy());
}

}  // namespace gui
