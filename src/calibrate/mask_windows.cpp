// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibrate/mask_windows.h"

#include <algorithm>

#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QWidget>

#include "calibrate/warp.h"
#include "highgui/highgui.h"

namespace calibrate {
namespace {

// Works out where the trackbar window and the preview go on the primary screen, and prepares the
// trackbar window's contents. The geometry is plain arithmetic in layOutMaskWindows; currentLayout
// feeds it the screen's available area and the trackbar window's present width. That width decides
// where the preview starts, so anything that resizes the trackbar window, such as widenTrackbars,
// has to come before placing. Windows are looked up by name on each call, and one that isn't found
// is skipped.
constexpr int gap = 8;
// Below this the preview shows too little to judge a mask by.
constexpr int smallestPreview = 160;

}  // namespace

MaskLayout layOutMaskWindows(const cv::Rect& available, int trackbarsWidth) {
    MaskLayout layout;
    layout.trackbarsAt = available.tl();
    layout.previewAt = {available.x + trackbarsWidth + frameReserve.width + gap, available.y};
    const int roomAcross = available.br().x - layout.previewAt.x - frameReserve.width;
    const int roomDown = available.height - frameReserve.height;
    // On a 1366 by 768 area at the origin with trackbars 400 wide, the preview starts at 432,
    // leaving 910 across and 704 down, so the side is 704. A larger screen stops at squareSide.
    layout.previewSide = std::clamp(std::min(roomAcross, roomDown), smallestPreview, squareSide);
    return layout;
}

const char* const guideName = "guide";

void showGuide(const char* window, const std::string& text) {
    QWidget* widget = platform::windowWidget(window);
    if (!widget) return;
    auto* guide = widget->findChild<QLabel*>(guideName);
    if (!guide) {
        guide = new QLabel(widget);
        guide->setObjectName(guideName);
        guide->setWordWrap(true);
        guide->setMargin(gap);
        // Index 0 puts the label above the trackbars already in the layout.
        if (auto* layout = qobject_cast<QBoxLayout*>(widget->layout())) layout->insertWidget(0, guide);
    }
    const QString wanted = QString::fromStdString(text);
    if (guide->text() != wanted) guide->setText(wanted);
}

void widenTrackbars(const char* window) {
    QWidget* widget = platform::windowWidget(window);
    if (!widget) return;
    for (QSlider* slider : widget->findChildren<QSlider*>()) {
        // The handle's own length is no place the mouse can choose a value in.
        const int handle = slider->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, slider);
        const int values = slider->maximum() - slider->minimum() + 1;
        // A slider from 0 to 179 with a 20 pixel handle needs 200 pixels. Taking the larger value
        // means a repeated call never narrows it.
        slider->setMinimumWidth(std::max(slider->minimumWidth(), values + handle));
    }
    widget->adjustSize();
}

namespace {

MaskLayout currentLayout(const QWidget* trackbars) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int trackbarsWidth = trackbars ? trackbars->width() : 0;
    return layOutMaskWindows(cv::Rect(area.x(), area.y(), area.width(), area.height()), trackbarsWidth);
}

// The window's own area placed so that its frame, as now drawn, starts at
// `at`: set directly, it leaves the toolkit nothing to guess.
void frameAt(QWidget* window, cv::Point at) {
    if (!window) return;
    const QRect frame = window->frameGeometry();
    const QPoint target(at.x, at.y);
    // Called on every pass, so a window already in place is left alone.
    if (frame.topLeft() == target) return;
    const QRect inner = window->geometry();
    // With the frame at (0, 0), the inner area at (4, 30) and a target of (100, 50), the inner
    // area goes to (104, 80).
    window->setGeometry(QRect(target + (inner.topLeft() - frame.topLeft()), inner.size()));
}

}  // namespace

void keepMaskWindowsPlaced(const char* trackbarWindow, const char* previewWindow) {
    QWidget* trackbars = platform::windowWidget(trackbarWindow);
    const MaskLayout layout = currentLayout(trackbars);
    frameAt(trackbars, layout.trackbarsAt);
    frameAt(platform::windowWidget(previewWindow), layout.previewAt);
}

int placeMaskWindows(const char* trackbarWindow, const char* previewWindow) {
    QWidget* trackbars = platform::windowWidget(trackbarWindow);
    const MaskLayout layout = currentLayout(trackbars);
    // For a top-level window move() positions the frame, not the inner area.
    if (trackbars) trackbars->move(layout.trackbarsAt.x, layout.trackbarsAt.y);
    if (QWidget* preview = platform::windowWidget(previewWindow)) preview->move(layout.previewAt.x, layout.previewAt.y);
    return layout.previewSide;
}

}  // namespace calibrate
