// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "highgui/picture_text.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// About the height of OpenCV's simplex font at the same scale.
constexpr double pixelsPerScale = 26;

// Starts at scale times pixelsPerScale, so 0.5 gives 13 pixels, and goes down a pixel at a time
// until the text's width fits in room. It goes no lower than 6: a text still too wide there, or a
// room of zero or less, gets the 6-pixel font and runs over.
QFont fontFitting(const QString& text, double scale, int room) {
    QFont font;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(scale * pixelsPerScale))));
    while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// Qt paints straight into the picture's own pixels.
QImage viewOf(cv::Mat& picture) {
    CV_Assert(picture.type() == CV_8UC1 || picture.type() == CV_8UC3);
    // The step is handed over because rows may be padded or belong to a larger picture. The image
    // only borrows the pixels, so picture must outlive it.
    return QImage(picture.data, picture.cols, picture.rows, static_cast<int>(picture.step),
                  picture.type() == CV_8UC1 ? QImage::Format_Grayscale8 : QImage::Format_BGR888);
}

void draw(cv::Mat& picture, const QString& text, const QFont& font, QPoint baselineStart, const TextLook& look) {
    QImage view = viewOf(picture);
    QPainter painter(&view);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The stroke goes first and the fill over it, so only the pen's outer half is left as a ring:
    // a 20-pixel font has a 4-pixel pen, 2 of them outside the letter.
    if (look.halo.isValid()) {
        QPainterPath path;
        path.addText(baselineStart, font, text);
        painter.strokePath(path, QPen(look.halo, std::max(2.0, font.pixelSize() / 5.0)));
        painter.fillPath(path, look.colour);
        return;
    }
    painter.setFont(font);
    painter.setPen(look.colour);
    painter.drawText(baselineStart, text);
}

}  // namespace

void writeText(cv::Mat& picture, const QString& text, cv::Point baselineStart, const TextLook& look) {
    // Keeps the same margin on the right as on the left: 640 columns with a start at 20 leave 600.
    const QFont font = fontFitting(text, look.scale, picture.cols - 2 * baselineStart.x);
    draw(picture, text, font, QPoint(baselineStart.x, baselineStart.y), look);
}

void writeCentred(cv::Mat& picture, const QString& text, const cv::Rect& area, const TextLook& look) {
    const QFont font = fontFitting(text, look.scale, area.width - 8);
    const QFontMetrics metrics(font);
    const int x = area.x + (area.width - metrics.horizontalAdvance(text)) / 2;
    // Qt wants the baseline, not the top: in an area 40 high, ascent 15 and descent 5 put it 25
    // down, and the letters span 10 to 30.
    const int y = area.y + (area.height + metrics.ascent() - metrics.descent()) / 2;
    draw(picture, text, font, QPoint(x, y), look);
}

}  // namespace platform
