// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track/status_window.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <opencv2/highgui.hpp>
#include <opencv2/imgproc.hpp>

#include "platform/highgui.h"
#include "platform/stay_above.h"

namespace track {
namespace {

constexpr int side = 300;
// The state lines sit below the instruction; only this band is redrawn.
constexpr int stateTop = 165;
constexpr int stateBottom = 235;
const cv::Scalar white(255), black(0);

void write(cv::Mat& picture, const char* text, int baseline, double scale) {
    cv::putText(picture, text, cv::Point(20, baseline), cv::FONT_HERSHEY_SIMPLEX, scale, black, 1, cv::LINE_AA);
}

// HighGUI shows a new window at once, and a window manager gives the focus
// to what is shown unless asked not to. The request (a user time of 0 on the
// window) must be in place before that first show, so it is made while
// HighGUI builds the status window.
class ShowWithoutFocus : public QObject {
public:
    ShowWithoutFocus() { qApp->installEventFilter(this); }
    ~ShowWithoutFocus() override { qApp->removeEventFilter(this); }
    ShowWithoutFocus(const ShowWithoutFocus&) = delete;
    ShowWithoutFocus& operator=(const ShowWithoutFocus&) = delete;

    // A widget is polished just before its first show.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish && watched->inherits("CvWindow"))
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_ShowWithoutActivating);
        return false;
    }
};

// The light's first press raises whatever lies under the pointer; the status
// window must stay in sight above it.
void keepAbove(const char* name) {
    QWidget* window = platform::windowWidget(name);
    if (!window) return;
    // On the native window itself: new flags on the widget would make it
    // anew, and the new one no longer reports its close button to HighGUI.
    window->winId();
    if (QWindow* native = window->windowHandle()) native->setFlags(native->flags() | Qt::WindowStaysOnTopHint);
}

}  // namespace

const char* const StatusWindow::title = "Corvana";

StatusWindow::StatusWindow(bool escGrabbed) : picture_(side, side, CV_8UC1, white) {
    write(picture_, "Press ESC to quit", 150, 0.9);
    if (!escGrabbed) {
        write(picture_, "ESC works only while", 262, 0.5);
        write(picture_, "this window has the focus.", 284, 0.5);
    }
    {
        const ShowWithoutFocus quietly;
        platform::openWindow(title);
    }
    keepAbove(title);
}

void StatusWindow::showOpening() {
    picture_.rowRange(stateTop, stateBottom).setTo(white);
    write(picture_, "Opening the camera...", 208, 0.6);
    present(true);
}

void StatusWindow::show(bool drawmode, bool lightSeen) {
    if (shown_ && shown_->drawmode == drawmode && shown_->lightSeen == lightSeen) return;
    picture_.rowRange(stateTop, stateBottom).setTo(white);
    write(picture_, drawmode ? "Mode: DRAW" : "Mode: DRAG", 192, 0.7);
    write(picture_, lightSeen ? "Light: seen" : "Light: not seen", 224, 0.7);
    // Asked again with the first state: a window manager that had not yet
    // taken the window in when it opened did not hear the first request.
    const bool first = !shown_;
    shown_ = Shown{drawmode, lightSeen};
    present(first);
}

void StatusWindow::present(bool askAbove) {
    cv::imshow(title, picture_);
    if (askAbove)
        if (QWidget* window = platform::windowWidget(title)) platform::askToStayAbove(window->winId());
}

}  // namespace track
