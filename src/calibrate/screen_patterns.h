// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include <QRect>

#include "calibrate/screen_finder.h"
#include "platform/camera.h"

namespace calibrate {

// The area the screen search covers: the primary screen's, unless given.
QRect searchArea(const QRect& target);

// Covers `target` with each known picture in turn (white, black, the
// marker) and keeps a camera frame of each once the camera has settled on
// it. The pictures are gone again when this returns; nothing when the camera
// stopped giving frames.
std::optional<ScreenViews> lookAtScreen(platform::Camera& cap, const QRect& target);

}  // namespace calibrate
