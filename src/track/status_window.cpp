// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track/status_window.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <opencv2/highgui.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "platform/highgui.h"
#include "platform/pass_through.h"
#include "platform/stay_above.h"
#include "track/status_window_place.h"

namespace track {
namespace {

constexpr int width = 300;
const cv::Scalar white(255), black(0);

void write(cv::Mat& picture, const char* text, int baseline, double scale) {
    cv::putText(picture, text, cv::Point(10, baseline), cv::FONT_HERSHEY_SIMPLEX, scale, black, 1, cv::LINE_AA);
}

// HighGUI shows a new window at once, and a window manager gives the focus
// to what is shown unless asked not to. What must hold from the first map on
// (no focus, a utility window, kept above) is set while HighGUI builds the
// window: a widget is polished after its native window exists and before it
// is mapped.
class ShowWithoutFocus : public QObject {
public:
    ShowWithoutFocus() { qApp->installEventFilter(this); }
    ~ShowWithoutFocus() override { qApp->removeEventFilter(this); }
    ShowWithoutFocus(const ShowWithoutFocus&) = delete;
    ShowWithoutFocus& operator=(const ShowWithoutFocus&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Polish || !watched->inherits("CvWindow")) return false;
        auto* widget = static_cast<QWidget*>(watched);
        widget->setAttribute(Qt::WA_ShowWithoutActivating);
        if (QWindow* native = widget->windowHandle()) {
            native->setProperty("_q_showWithoutActivating", true);
            platform::markAsUtility(native->winId());
        }
        return false;
    }
};

// Kept above what the light's presses raise, and letting those presses
// through to what lies beneath. Set on the native window itself: new flags on
// the widget would make it anew, and the new one no longer reports its close
// button to HighGUI. The toolkit resets the input shape whenever it sets the
// flags; with WindowTransparentForInput it keeps the shape empty itself.
void keepAboveAndLetThrough(QWidget* window) {
    window->winId();
    if (QWindow* native = window->windowHandle())
        native->setFlags(native->flags() | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput);
    platform::letPointerThrough(window->winId());
}

std::vector<QRect> availableAreas() {
    std::vector<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) areas.push_back(screen->availableGeometry());
    return areas;
}

QRect primaryArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

}  // namespace

const char* const StatusWindow::title = "Corvana";
const cv::Rect StatusWindow::instructionLines(0, 0, width, 30);
const cv::Rect StatusWindow::escTakenLines(0, 30, width, 40);
const cv::Rect StatusWindow::stateLines(0, 70, width, 54);

StatusWindow::StatusWindow(bool escGrabbed, const QRect& target)
    : picture_(stateLines.y + stateLines.height, width, CV_8UC1, white),
      target_(target.isNull() ? primaryArea() : target) {
    if (escGrabbed) {
        write(picture_, "Press ESC to stop tracking", 21, 0.55);
    } else {
        write(picture_, "ESC is taken by another program:", 21, 0.48);
        write(picture_, "close this window or use", 44, 0.48);
        write(picture_, "the tray's Stop tracking.", 63, 0.48);
    }
    {
        const ShowWithoutFocus quietly;
        platform::openWindow(title);
    }
    window_ = platform::windowWidget(title);
    if (window_) keepAboveAndLetThrough(window_);
}

// The window manager frames the window some time after the first show, and
// the frame changes the size to place; each new frame size is placed anew.
// A window manager that copies the input shape onto its frame learns of it
// only from a change made after it took the window: the shape is set again.
void StatusWindow::keepPlaced() {
    if (!window_ || !window_->isVisible()) return;
    const QRect frame = window_->frameGeometry();
    if (frame.size() == placedFrame_) return;
    placedFrame_ = frame.size();
    window_->move(statusWindowPlace(target_, availableAreas(), frame.size()));
    platform::letPointerThrough(window_->winId());
}

void StatusWindow::showOpening() {
    keepPlaced();
    picture_(stateLines).setTo(white);
    write(picture_, "Opening the camera...", stateLines.y + 34, 0.6);
    present(true);
}

void StatusWindow::show(bool drawmode, bool lightSeen) {
    keepPlaced();
    if (shown_ && shown_->drawmode == drawmode && shown_->lightSeen == lightSeen) return;
    picture_(stateLines).setTo(white);
    write(picture_, drawmode ? "Mode: DRAW" : "Mode: DRAG", stateLines.y + 22, 0.65);
    write(picture_, lightSeen ? "Light: seen" : "Light: not seen", stateLines.y + 46, 0.65);
    // Asked again with the first state: a window manager that had not yet
    // taken the window in when it opened did not hear the first request.
    const bool first = !shown_;
    shown_ = Shown{drawmode, lightSeen};
    present(first);
}

void StatusWindow::present(bool askAbove) {
    cv::imshow(title, picture_);
    if (askAbove && window_) platform::askToStayAbove(window_->winId());
}

}  // namespace track
