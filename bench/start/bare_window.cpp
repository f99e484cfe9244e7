// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for Corvana's start: a bare Qt 5 Widgets window, nothing else.
// With --raster it skips Qt's OpenGL set-up for widgets, as Corvana does: the
// like-for-like yardstick.
#include <QApplication>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--raster") == 0) QApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
