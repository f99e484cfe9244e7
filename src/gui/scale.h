// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSize>

namespace gui {

// The main window is drawn for 1280 x 720. On a smaller screen every length
// of it (window, sidebar, paddings, fonts, pictures) shrinks by one factor,
// so the whole window shows with the designed proportions and no scrolling.
// The factor is set once, before the window is built, and is 1 wherever the
// designed size fits.
void setScale(double factor);
double scale();

// A designed length in pixels at the current scale; a line of one pixel or
// more stays at least one pixel.
int px(int designed);
QSize px(QSize designed);

// A designed font size in points at the current scale.
double pt(double designed);

}  // namespace gui
