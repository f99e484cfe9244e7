// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track/status_window_place.h"

namespace track {
namespace {

// Left squared, as only the order of distances matters.
double squaredDistance(QPointF a, QPointF b) {
    const QPointF d = a - b;
    return d.x() * d.x() + d.y() * d.y();
}

}  // namespace

QPoint statusWindowPlace(const QRect& target, const std::vector<QRect>& screens, QSize frame) {
    // QRect's own centre rounds to whole pixels: a 1920x1080 target at 0,0 would give 959,539
    // instead of 960,540, and the bottom corners would then beat the top ones.
    const QPointF centre = QRectF(target).center();
    // Remains the answer when there are no screens.
    QPoint best = target.topLeft();
    double farthest = -1;
    for (const QRect& screen : screens) {
        // The frame's top-left for each corner, the frame inside the screen.
        const int left = screen.left(), top = screen.top();
        // QRect's right() is x + width - 1, so the sum is used: 1920 less a 300 frame gives 1620.
        const int right = screen.x() + screen.width() - frame.width();
        const int bottom = screen.y() + screen.height() - frame.height();
        const QPoint corners[] = {{right, top}, {right, bottom}, {left, bottom}, {left, top}};
        for (const QPoint& corner : corners) {
            const double distance = squaredDistance(QRectF(QPointF(corner), QSizeF(frame)).center(), centre);
            // Must stay strict: with >= a tie would go to the last corner.
            if (distance > farthest) {
                farthest = distance;
                best = corner;
            }
        }
    }
    return best;
}

}  // namespace track
