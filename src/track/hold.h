// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <deque>
#include <optional>

#include <opencv2/core/types.hpp>

namespace track {

// A light position in working-square pixels, or none for a frame without light.
using Light = std::optional<cv::Point>;

// The light positions of the most recent frames, oldest first.
using Hold = std::deque<Light>;

// Frames a light must stay still to switch the mode, and how still: the
// farthest two positions of the window lie strictly less than this apart.
constexpr std::size_t holdLength = 20;
constexpr double stillLimit = 5.0;

// Adds this frame's light to the window; true once the window is full, when
// its oldest entry has just been dropped. count is the number of frames the
// caller has seen since the last mode switch.
bool setHold(int count, Hold& hold, Light light);

// True, and the window emptied, when it holds a light in every one of its
// frames and all of them lie within stillLimit of each other.
bool getHold(Hold& hold);

}  // namespace track
