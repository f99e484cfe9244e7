// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "track/status_window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <opencv2/highgui.hpp>
#include <functional>
#include <string>
#include <opencv2/imgproc.hpp>
#include <utility>
#include <vector>

#include "highgui/highgui.h"
#include "platform/pass_through.h"
#include "platform/stay_above.h"
#include "highgui/picture_text.h"
#include "track/status_window_place.h"

namespace track {
namespace {

constexpr int width = 300;
const cv::Scalar white(255), black(0), buttonFace(215);

QString edgeActionText(store::EdgeAction action) {
    switch (action) {
        case store::EdgeAction::hover: return QCoreApplication::translate("StatusWindow", "HOVER");
        case store::EdgeAction::rightClick: return QCoreApplication::translate("StatusWindow", "RIGHT CLICK");
        case store::EdgeAction::middleClick: return QCoreApplication::translate("StatusWindow", "MIDDLE CLICK");
        case store::EdgeAction::doubleClick: return QCoreApplication::translate("StatusWindow", "DOUBLE CLICK");
        case store::EdgeAction::none: break;
    }
    return {};
}

void write(cv::Mat& picture, const QString& text, int baseline, double scale) {
    platform::writeText(picture, text, cv::Point(10, baseline), {scale});
}

void drawStopControl(cv::Mat& picture, const cv::Rect& control) {
    picture(control).setTo(buttonFace);
    cv::rectangle(picture, control, black, 1);
    platform::writeCentred(picture, QCoreApplication::translate("StatusWindow", "Stop tracking"), control, {0.6});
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

// HighGUI shows a new window at once, and a window manager gives the focus
// to what is shown unless asked not to. What must hold from the first map on
// (no focus, a utility window kept above, no frame, its place) is set while
// HighGUI builds the window: a widget is polished after its native window
// exists and before it is mapped. Before its first picture HighGUI's window
// is smaller than the picture; placed for the picture's size, it grows
// within the screen.
class PrepareBeforeMap : public QObject {
public:
    explicit PrepareBeforeMap(QPoint place) : place_(place) { qApp->installEventFilter(this); }
    ~PrepareBeforeMap() override { qApp->removeEventFilter(this); }
    PrepareBeforeMap(const PrepareBeforeMap&) = delete;
    PrepareBeforeMap& operator=(const PrepareBeforeMap&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Polish || !watched->inherits("CvWindow")) return false;
        auto* widget = static_cast<QWidget*>(watched);
        widget->setAttribute(Qt::WA_ShowWithoutActivating);
        widget->move(place_);
        if (QWindow* native = widget->windowHandle()) {
            native->setProperty("_q_showWithoutActivating", true);
            // Told the window manager directly: the toolkit's own flags, set
            // on the widget, would make the window anew, and set on its
            // native window before the first map, they leave close requests
            // unanswered.
            platform::markAsUtility(native->winId());
            platform::showWithoutFrame(native->winId());
        }
        return false;
    }

private:
    QPoint place_;
};

// Only the stop control takes clicks. A window manager that copies the
// client's input shape onto its own window around it learns of the shape
// only from a change made after it took the window, which it has done by
// the time the window is first exposed: the shape is set then once more.
class ClickableStopControl : public QObject {
public:
    explicit ClickableStopControl(QWidget* window) : window_(window) {
        apply();
        if (QWindow* native = window->windowHandle()) native->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && !mapped_ && static_cast<QWindow*>(watched)->isExposed()) {
            mapped_ = true;
            apply();
        }
        return false;
    }

private:
    void apply() {
        if (!window_) return;
        QPoint picture;
        if (const auto* view = window_->findChild<QAbstractScrollArea*>())
            picture = view->viewport()->mapTo(window_, QPoint());
        const cv::Rect& control = StatusWindow::stopControl;
        platform::letPointerThroughExcept(
            window_->winId(), {picture.x() + control.x, picture.y() + control.y, control.width, control.height});
    }

    QPointer<QWidget> window_;
    bool mapped_ = false;
};

// A window manager may move the window after it took it in, while the
// camera still opens and no frame comes to place it again.
class OnMove : public QObject {
public:
    OnMove(QWidget* window, std::function<void()> moved) : moved_(std::move(moved)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) moved_();
        return false;
    }

private:
    std::function<void()> moved_;
};

// HighGUI reports clicks in picture pixels. A click on the stop control
// closes the window, as a close button would; the run watches for that.
void onStatusWindowMouse(int event, int x, int y, int, void*) {
    if (event != cv::EVENT_LBUTTONUP || !StatusWindow::stopControl.contains(cv::Point(x, y))) return;
    if (QWidget* window = platform::windowWidget(StatusWindow::title)) window->close();
}

}  // namespace

const char* const StatusWindow::title = "Corvana";
const cv::Rect StatusWindow::instructionLines(0, 0, width, 30);
const cv::Rect StatusWindow::escTakenLines(0, 30, width, 40);
const cv::Rect StatusWindow::stateLines(0, 70, width, 54);
const cv::Rect StatusWindow::stopControl(10, 130, width - 20, 30);

StatusWindow::StatusWindow(bool escGrabbed, const QRect& target)
    : picture_(stopControl.y + stopControl.height + 6, width, CV_8UC1, white),
      target_(target.isNull() ? primaryArea() : target) {
    if (escGrabbed) {
        write(picture_, QCoreApplication::translate("StatusWindow", "Press ESC to stop tracking"), 21, 0.55);
    } else {
        write(picture_, QCoreApplication::translate("StatusWindow", "ESC is taken by another program:"), 21, 0.48);
        write(picture_, QCoreApplication::translate("StatusWindow", "click Stop tracking below or"), 44, 0.48);
        write(picture_, QCoreApplication::translate("StatusWindow", "use the tray's Stop tracking."), 63, 0.48);
    }
    drawStopControl(picture_, stopControl);
    placedFrame_ = QSize(picture_.cols, picture_.rows);
    placedAt_ = placeFor(placedFrame_);
    {
        const PrepareBeforeMap quietly(placedAt_);
        platform::openWindow(title);
    }
    window_ = platform::windowWidget(title);
    if (!window_) return;
    shapeWhenMapped_ = std::make_unique<ClickableStopControl>(window_);
    keepPlacedOnMove_ = std::make_unique<OnMove>(window_, [this] { keepPlaced(); });
    try {
        cv::setMouseCallback(title, onStatusWindowMouse);
    } catch (const cv::Exception&) {
        // Closed already: the run sees that and ends.
    }
}

StatusWindow::~StatusWindow() = default;

QPoint StatusWindow::placeFor(QSize frame) const { return statusWindowPlace(target_, availableAreas(), frame); }

// Placed for the size the window has once it shows its picture, whatever
// size it has now: HighGUI's window takes the picture's size only after the
// first show. A window manager that frames it anyway changes the size to
// place; each new one is placed anew. One that put the window elsewhere as
// it took it in (seen with openbox on a busy machine: the top-left corner)
// is asked once more, and not again until the window has moved since.
void StatusWindow::keepPlaced() {
    if (!window_ || !window_->isVisible()) return;
    const QRect frame = window_->frameGeometry();
    const QSize size = frame.size() - window_->geometry().size() + QSize(picture_.cols, picture_.rows);
    if (size != placedFrame_) {
        placedFrame_ = size;
        placedAt_ = placeFor(size);
    }
    if (frame.topLeft() == placedAt_ || frame == askedFrom_) return;
    askedFrom_ = frame;
    window_->move(placedAt_);
}

void StatusWindow::showOpening() {
    keepPlaced();
    picture_(stateLines).setTo(white);
    write(picture_, QCoreApplication::translate("StatusWindow", "Opening the camera..."), stateLines.y + 34, 0.6);
    present(true);
}

void StatusWindow::show(bool drawmode, bool lightSeen, std::optional<store::EdgeAction> edgeAction) {
    keepPlaced();
    if (shown_ && shown_->drawmode == drawmode && shown_->lightSeen == lightSeen && shown_->edgeAction == edgeAction)
        return;
    picture_(stateLines).setTo(white);
    write(picture_, drawmode ? QCoreApplication::translate("StatusWindow", "Mode: DRAW") : QCoreApplication::translate("StatusWindow", "Mode: DRAG"), stateLines.y + 22, 0.65);
    // The edge's action stands for the mode's until the light vanishes; the
    // light is in view while it does.
    const QString light = edgeAction ? QCoreApplication::translate("StatusWindow", "Touch: %1").arg(edgeActionText(*edgeAction))
                          : lightSeen ? QCoreApplication::translate("StatusWindow", "Light: seen")
                                      : QCoreApplication::translate("StatusWindow", "Light: not seen");
    write(picture_, light, stateLines.y + 46, 0.65);
    // Asked again with the first state: a window manager that had not yet
    // taken the window in when it opened did not hear the first request.
    const bool first = !shown_;
    shown_ = Shown{drawmode, lightSeen, edgeAction};
    present(first);
}

void StatusWindow::present(bool askAbove) {
    cv::imshow(title, picture_);
    if (askAbove && window_) platform::askToStayAbove(window_->winId());
}

}  // namespace track
