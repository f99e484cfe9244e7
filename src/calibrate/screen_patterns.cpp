// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibrate/screen_patterns.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <opencv2/imgproc.hpp>

namespace calibrate {
namespace {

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

// The first frame of the new picture once the camera has settled on it, or
// the last frame waited for. Nothing when the camera fails.
std::optional<cv::Mat> settledFrame(platform::Camera& cap, const cv::Mat& before) {
    cv::Mat frame;
    const cv::Mat earlier = overview(before);
    cv::Mat previous;
    bool seen = false;
    int still = 0;
    for (int read = 0; read < longestWait; ++read) {
        QApplication::processEvents();
        if (!cap.read(frame)) return std::nullopt;
        const cv::Mat now = overview(frame);
        seen = seen || largestChange(now, earlier) > seenChange;
        still = seen && !previous.empty() && largestChange(now, previous) < settledChange ? still + 1 : 0;
        previous = now;
        if (still >= 2) break;
    }
    return frame.clone();
}

}  // namespace

QRect searchArea(const QRect& target) {
    if (target.isValid()) return target;
    return QGuiApplication::primaryScreen()->geometry();
}

std::optional<ScreenViews> lookAtScreen(platform::Camera& cap, const QRect& target) {
    PatternWindow window(searchArea(target));
    cv::Mat before;
    if (!cap.read(before)) return std::nullopt;
    ScreenViews views;
    for (const auto& [pattern, view] : {std::pair{Pattern::white, &views.white}, std::pair{Pattern::black, &views.black},
                                        std::pair{Pattern::marker, &views.marker}}) {
        window.showPattern(pattern);
        const auto frame = settledFrame(cap, before);
        if (!frame) return std::nullopt;
        *view = *frame;
        before = *frame;
    }
    return views;
}

}  // namespace calibrate
