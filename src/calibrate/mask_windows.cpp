#include "calibrate/mask_windows.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QWidget>

#include "calibrate/warp.h"
#include "platform/highgui.h"

namespace calibrate {
namespace {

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
    layout.previewSide = std::clamp(std::min(roomAcross, roomDown), smallestPreview, squareSide);
    return layout;
}

void widenTrackbars(const char* window) {
    QWidget* widget = platform::windowWidget(window);
    if (!widget) return;
    for (QSlider* slider : widget->findChildren<QSlider*>()) {
        // The handle's own length is no place the mouse can choose a value in.
        const int handle = slider->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, slider);
        const int values = slider->maximum() - slider->minimum() + 1;
        slider->setMinimumWidth(std::max(slider->minimumWidth(), values + handle));
    }
    widget->adjustSize();
}

int placeMaskWindows(const char* trackbarWindow, const char* previewWindow) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget* trackbars = platform::windowWidget(trackbarWindow);
    const int trackbarsWidth = trackbars ? trackbars->width() : 0;
    const MaskLayout layout =
        layOutMaskWindows(cv::Rect(area.x(), area.y(), area.width(), area.height()), trackbarsWidth);
    if (trackbars) trackbars->move(layout.trackbarsAt.x, layout.trackbarsAt.y);
    if (QWidget* preview = platform::windowWidget(previewWindow)) preview->move(layout.previewAt.x, layout.previewAt.y);
    return layout.previewSide;
}

}  // namespace calibrate
