// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPoint>
#include <QString>
#include <opencv2/core/types.hpp>
#include <optional>

class QWidget;

// The toolkit window in which HighGUI shows the window of this name; nullptr
// when HighGUI has none (never opened, or destroyed).
QWidget* highguiWindow(const QString& title);

// True when the HighGUI window exists and is on screen.
bool highguiShown(const QString& title);

// The screen position of picture pixel p in a shown HighGUI window.
std::optional<QPoint> picturePointOnScreen(const QString& title, cv::Point p);
