#include "track/status_window.h"

#include <QWidget>
#include <QWindow>
#include <opencv2/highgui.hpp>
#include <opencv2/imgproc.hpp>

#include "platform/highgui.h"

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

// The light's first press raises whatever lies under the pointer; the status
// window must stay in sight above it, and showing it must not move the
// keyboard focus away from the window the user draws on.
void keepAboveWithoutFocus(const char* name) {
    QWidget* window = platform::windowWidget(name);
    if (!window) return;
    window->setAttribute(Qt::WA_ShowWithoutActivating);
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
    platform::openWindow(title);
    keepAboveWithoutFocus(title);
}

void StatusWindow::show(bool drawmode, bool lightSeen) {
    if (shown_ && shown_->drawmode == drawmode && shown_->lightSeen == lightSeen) return;
    picture_.rowRange(stateTop, stateBottom).setTo(white);
    write(picture_, drawmode ? "Mode: DRAW" : "Mode: DRAG", 192, 0.7);
    write(picture_, lightSeen ? "Light: seen" : "Light: not seen", 224, 0.7);
    cv::imshow(title, picture_);
    shown_ = Shown{drawmode, lightSeen};
}

}  // namespace track
