// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibrate/screen_patterns.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <opencv2/imgproc.hpp>

namespace calibrate {

enum class Pattern { white, black, marker };

// One frameless window over the whole target area that shows a pattern.
class PatternWindow : public QWidget {
public:
    explicit PatternWindow(const QRect& area)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setCursor(Qt::BlankCursor);
        setGeometry(area);
    }

    void showPattern(Pattern pattern) {
        pattern_ = pattern;
        show();
        raise();
        repaint();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), pattern_ == Pattern::white ? Qt::white : Qt::black);
        if (pattern_ == Pattern::marker)
            painter.fillRect(QRect(0, 0, width() / 4, height() / 4), Qt::white);
    }

private:
    Pattern pattern_ = Pattern::white;
};

namespace {

// A small blurred grey copy of a frame: enough to see a change, blind to noise.
cv::Mat overview(const cv::Mat& frame) {
    cv::Mat grey = frame, small;
    if (frame.channels() == 3) cv::cvtColor(frame, grey, cv::COLOR_BGR2GRAY);
    cv::resize(grey, small, cv::Size(80, 60), 0, 0, cv::INTER_AREA);
    return small;
}

double largestChange(const cv::Mat& a, const cv::Mat& b) {
    cv::Mat change;
    cv::absdiff(a, b, change);
    double largest = 0;
    cv::minMaxLoc(change, nullptr, &largest);
    return largest;
}

// A change this large means the camera sees the new picture; once two frames
// in a row change less than the second, the exposure has settled.
constexpr double seenChange = 25;
constexpr double settledChange = 12;
// About a second and a half at 30 frames a second: a screen the camera
// cannot see would otherwise keep the pictures up for good.
constexpr int longestWait = 45;

}  // namespace

QRect searchArea(const QRect& target) {
    if (target.isValid()) return target;
    return QGuiApplication::primaryScreen()->geometry();
}

ScreenLook::ScreenLook(const QRect& target) : window_(std::make_unique<PatternWindow>(searchArea(target))) {}

ScreenLook::~ScreenLook() = default;

// The first frame of each picture once the camera has settled on it, or the
// last frame waited for.
bool ScreenLook::take(const cv::Mat& frame) {
    const cv::Mat now = overview(frame);
    if (shown_ < 0) {
        earlier_ = now;
        showNext();
        return false;
    }
    ++reads_;
    seen_ = seen_ || largestChange(now, earlier_) > seenChange;
    still_ = seen_ && !previous_.empty() && largestChange(now, previous_) < settledChange ? still_ + 1 : 0;
    previous_ = now;
    if (still_ < 2 && reads_ < longestWait) return false;
    cv::Mat* views[] = {&views_.white, &views_.black, &views_.marker};
    frame.copyTo(*views[shown_]);
    earlier_ = now;
    if (shown_ == 2) {
        window_.reset();
        return true;
    }
    showNext();
    return false;
}

void ScreenLook::showNext() {
    ++shown_;
    previous_.release();
    seen_ = false;
    still_ = reads_ = 0;
    window_->showPattern(static_cast<Pattern>(shown_));
}

}  // namespace calibrate
