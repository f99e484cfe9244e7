// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace track {

// Where the status window's frame goes so that the light seldom passes over
// it: into the corner, among the screens' available areas, farthest from the
// centre of the area being tracked. With a second monitor that is a corner of
// the other monitor; on one monitor the top-right corner (equal distances
// go to the first corner found, top-right before the others).
QPoint statusWindowPlace(const QRect& target, const std::vector<QRect>& screens, QSize frame);

}  // namespace track
