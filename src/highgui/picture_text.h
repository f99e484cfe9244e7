// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QString>
#include <opencv2/core.hpp>

namespace platform {

// How a text is drawn on a picture: scale is OpenCV's font scale, which the
// pictures were laid out for; halo, where valid, rings each letter so that
// the text reads on any picture.
struct TextLook {
    double scale;
    QColor colour = Qt::black;
    QColor halo = QColor();
};

// Text on a grey (CV_8UC1) or BGR (CV_8UC3) picture, drawn by Qt so that
// every language's letters show (OpenCV's own fonts have ASCII only). A text
// too wide for the picture is drawn smaller until it fits.
void writeText(cv::Mat& picture, const QString& text, cv::Point baselineStart, const TextLook& look);

// The text centred in area.
void writeCentred(cv::Mat& picture, const QString& text, const cv::Rect& area, const TextLook& look);

}  // namespace platform
