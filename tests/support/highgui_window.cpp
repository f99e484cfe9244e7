// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/highgui_window.h"

#include <QApplication>
#include <QGraphicsView>
#include <QWidget>

QWidget* highguiWindow(const QString& title) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("CvWindow") && w->windowTitle() == title) return w;
    return nullptr;
}

bool highguiShown(const QString& title) {
    const QWidget* w = highguiWindow(title);
    return w && w->isVisible();
}

std::optional<QPoint> picturePointOnScreen(const QString& title, cv::Point p) {
    QWidget* w = highguiWindow(title);
    if (!w || !w->isVisible()) return std::nullopt;
    // HighGUI reports clicks in the coordinates of its view's viewport, which
    // at the picture's own size are picture pixels.
    auto* view = w->findChild<QGraphicsView*>();
    if (!view) return std::nullopt;
    return view->viewport()->mapToGlobal(QPoint(p.x, p.y));
}
