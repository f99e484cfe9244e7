// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include <opencv2/core/mat.hpp>

namespace track {

// The small "Corvana" window of a tracking run: how to quit, and what
// tracking sees (the mode and whether the light is in the picture). It stays
// above other windows without taking the focus from the one being drawn on.
class StatusWindow {
public:
    // escGrabbed false adds the warning that ESC works only while this window
    // has the focus.
    explicit StatusWindow(bool escGrabbed);

    // While the camera opens, before the first frame.
    void showOpening();

    // Shows the state; a state already on screen costs nothing.
    void show(bool drawmode, bool lightSeen);

    static const char* const title;

private:
    struct Shown {
        bool drawmode, lightSeen;
    };
    void present(bool askAbove);

    cv::Mat picture_;
    std::optional<Shown> shown_;
};

}  // namespace track
