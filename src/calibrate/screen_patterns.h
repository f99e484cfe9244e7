// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

#include <QRect>
#include <opencv2/core/mat.hpp>

#include "calibrate/screen_finder.h"

namespace calibrate {

class PatternWindow;

// The area the screen search covers: the primary screen's, unless given.
QRect searchArea(const QRect& target);

// Covers `target` with each known picture in turn (white, black, the
// marker) and keeps a camera frame of each once the camera has settled on
// it, from the frames it is handed. The pictures are gone again once the
// last is kept, or with this.
class ScreenLook {
public:
    explicit ScreenLook(const QRect& target);
    ~ScreenLook();
    ScreenLook(const ScreenLook&) = delete;
    ScreenLook& operator=(const ScreenLook&) = delete;

    // Takes the next camera frame; true once every picture has its frame.
    bool take(const cv::Mat& frame);
    const ScreenViews& views() const { return views_; }

private:
    void showNext();

    std::unique_ptr<PatternWindow> window_;
    ScreenViews views_;
    cv::Mat earlier_, previous_;  // small grey copies of frames
    int shown_ = -1;              // the picture up, -1 before the first
    int reads_ = 0, still_ = 0;
    bool seen_ = false;
};

}  // namespace calibrate
