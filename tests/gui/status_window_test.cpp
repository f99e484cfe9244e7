// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The status window of a run under a real window manager: in a corner and
// wholly on screen from its first appearance, the focus left where the user
// had it, the pointer let through to the window beneath, and its own stop
// control taking the clicks that end the run.
#include <QLabel>
#include <chrono>
#include <string>
#include <vector>

#include "vision/tracking_launcher.h"
#include "track/status_window.h"
#include "support/highgui_window.h"
#include "support/scripted_camera.h"
#include "support/synthetic_video.h"
#include "support/tracking_fixture.h"
#include "support/window_manager.h"
#include "support/x_clients.h"
#include "support/x_desktop.h"

// Last: its macros clash with the toolkit's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

unsigned long xFocus() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 0;
    Window focus = None;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    XCloseDisplay(d);
    return focus;
}

// The name of a window and of the top-level window holding it, for a
// failure message.
std::string xNameOf(unsigned long window) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return "?";
    std::string text;
    for (Window w = window; w;) {
        char* name = nullptr;
        XClassHint hint{};
        text += "[" + std::to_string(w);
        if (XFetchName(d, w, &name) && name) {
            text += std::string(" ") + name;
            XFree(name);
        }
        if (XGetClassHint(d, w, &hint)) {
            text += std::string(" ") + (hint.res_class ? hint.res_class : "");
            if (hint.res_name) XFree(hint.res_name);
            if (hint.res_class) XFree(hint.res_class);
        }
        text += "]";
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(d, w, &root, &parent, &children, &count)) break;
        if (children) XFree(children);
        w = parent == root ? 0 : parent;
    }
    XCloseDisplay(d);
    return text;
}

// The deepest window under a screen point, as the server would deliver a press.
unsigned long xWindowAt(QPoint p) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 0;
    Window from = DefaultRootWindow(d), child = 0;
    int x = 0, y = 0;
    Window at = 0;
    int px = p.x(), py = p.y();
    while (XTranslateCoordinates(d, DefaultRootWindow(d), from, px, py, &x, &y, &child) && child) {
        at = child;
        from = child;
    }
    XCloseDisplay(d);
    return at;
}

// Frames go by while the window manager takes the window in, which a busy
// machine may make slow; a run that used them all was not ended by the test.
constexpr int plentyOfFrames = 30000;

// What held while the status window was up.
struct Seen {
    QRect frame;
    QRect picture;
    unsigned long focus = 0;
    unsigned long statusWindow = 0;
    std::vector<bool> beneath;  // presses and releases the window beneath got
    std::string underPointer;   // the window at the click, for a failure message
    bool closeButtonEndsRun = false;
};

class StatusWindowOutOfTheWay : public TrackingFixture {};

TEST_F(StatusWindowOutOfTheWay, InACornerWithoutTheFocusAndLettingThePointerThrough) {
    WindowManager manager;
    if (!manager.running()) GTEST_SKIP() << "openbox is not installed";
    // The program the user works in, at the centre of the screen.
    QLabel other("A window the user works in");
    other.setGeometry(760, 440, 400, 200);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    Seen seen;
    std::unique_ptr<ButtonLogger> beneath;
    const auto status = [] { return highguiWindow("Corvana"); };
    // Taken in by the window manager and in its corner.
    const auto placed = [&] {
        QWidget* window = status();
        return window && window->windowHandle() && window->windowHandle()->isExposed() &&
               window->frameGeometry().right() == 1919;
    };
    const std::deque<Step> steps{
        waitUntil(placed), pause(5), act([&] {
            seen.frame = status()->frameGeometry();
            seen.picture = status()->geometry();
            seen.focus = xFocus();
            seen.statusWindow = status()->winId();
            beneath = std::make_unique<ButtonLogger>(seen.frame);
            beneath->stackBelow(status()->winId());
            seen.underPointer = xNameOf(xWindowAt(seen.picture.center()));
            xClick(seen.picture.center());
        }),
        pause(5), act([&] {
            seen.beneath = beneath->take();
            xCloseRequest(status());
        })};
    const auto log =
        useScriptedCameras(root->devices(), {{lightPicture(pictureSize, std::nullopt), steps, plentyOfFrames}});
    trackToTheEnd(root.get());

    EXPECT_EQ(seen.frame.topLeft(), QPoint(1920 - seen.frame.width(), 0)) << "the top-right corner";
    EXPECT_EQ(seen.frame, seen.picture) << "a frame around the window";
    EXPECT_LT(seen.frame.width(), 400);
    EXPECT_LT(seen.frame.height(), 250);
    // Neither the status window nor its frame has the focus (a window
    // manager may park it on a window of its own meanwhile).
    EXPECT_EQ(xNameOf(seen.focus).find("[" + std::to_string(seen.statusWindow)), std::string::npos)
        << "the status window took the focus: " << xNameOf(seen.focus);
    EXPECT_EQ(xNameOf(seen.statusWindow).find("[" + std::to_string(seen.focus) + "]"), std::string::npos)
        << "the focus is on the status window's frame";
    EXPECT_EQ(seen.beneath, std::vector<bool>({true, false})) << "the click did not reach the window beneath but " << seen.underPointer;
    EXPECT_LT(log->reads, plentyOfFrames) << "the close request did not end the run";
    EXPECT_TRUE(root->isVisible());
}

// Every place and size the status window's frame has from the moment it is
// shown, as the toolkit sets them.
class FrameRecorder : public QObject {
public:
    FrameRecorder() { qApp->installEventFilter(this); }
    ~FrameRecorder() override { qApp->removeEventFilter(this); }
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) &&
            watched->inherits("CvWindow")) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->windowTitle() == "Corvana" && window->isVisible()) frames.push_back(window->frameGeometry());
        }
        return false;
    }

    std::vector<QRect> frames;
};

std::string text(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
           std::to_string(r.y());
}

// While the camera opens the window is smaller than its picture; it must not
// be placed for that size and then grow past the screen's edge.
TEST_F(StatusWindowOutOfTheWay, WhollyOnScreenFromItsFirstAppearanceWhileTheCameraOpens) {
    WindowManager manager;
    const QRect screen(0, 0, 1920, 1080);
    FrameRecorder recorder;
    QRect xFrame;
    const auto status = [] { return highguiWindow("Corvana"); };
    // No frame is given out until the window shows its whole picture on
    // the server: the run shows "Opening the camera..." all that time.
    const auto fullyShown = [&] {
        QWidget* window = status();
        if (!window || !window->windowHandle() || !window->windowHandle()->isExposed()) return false;
        if (window->geometry().width() != 300) return false;  // the picture's width, not the empty window's
        xFrame = xFrameOf(window->winId());
        return xFrame.width() >= 300;
    };
    // The window manager takes the window in at its own pace and, on a busy
    // machine, may hold it elsewhere for a moment before the program's
    // request to place it reaches it: the server's frame is judged once the
    // manager is done, or after a wide bound.
    const auto settled = [&, bound = std::chrono::steady_clock::now() + std::chrono::seconds(30)] {
        QWidget* window = status();
        if (!window) return true;
        xFrame = xFrameOf(window->winId());
        return (screen.contains(xFrame) && xFrame.right() == 1919) || std::chrono::steady_clock::now() > bound;
    };
    std::vector<QRect> framesWhileOpening;
    const std::deque<Step> steps{waitUntil(fullyShown), act([&] { framesWhileOpening = recorder.frames; }),
                                 waitUntil(settled), act([&] { xCloseRequest(status()); })};
    const auto log =
        useScriptedCameras(root->devices(), {{lightPicture(pictureSize, std::nullopt), steps, plentyOfFrames}});
    trackToTheEnd(root.get());

    ASSERT_FALSE(framesWhileOpening.empty());
    for (const QRect& frame : framesWhileOpening)
        EXPECT_TRUE(screen.contains(frame)) << "off screen at " << text(frame);
    EXPECT_TRUE(screen.contains(xFrame)) << "off screen on the X server at " << text(xFrame);
    EXPECT_EQ(xFrame.right(), 1919) << "not in its corner";
}

// A click on the stop control ends the run; the window beneath, the user's
// own, receives nothing of it and stays open.
TEST_F(StatusWindowOutOfTheWay, ItsStopControlEndsTheRunAndTheWindowBeneathGetsNothing) {
    WindowManager manager;
    if (!manager.running()) GTEST_SKIP() << "openbox is not installed";
    // The user's window, under the corner where the status window goes.
    QLabel beneath("The user's drawing");
    beneath.setGeometry(1300, 40, 620, 400);
    int beneathPresses = 0;
    struct PressCounter : QObject {
        int& count;
        explicit PressCounter(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) ++count;
            return false;
        }
    } counter(beneathPresses);
    beneath.installEventFilter(&counter);
    beneath.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&beneath));
    // Placed again once the window manager has it, which may place a new
    // window by its own rule.
    const QRect corner(1560, 100, 360, 100);
    beneath.setGeometry(1300, 40, 620, 400);
    ASSERT_TRUE(QTest::qWaitFor([&] { return beneath.geometry().contains(corner); }))
        << "the user's window is at " << text(beneath.geometry());

    const auto status = [] { return highguiWindow("Corvana"); };
    const auto placed = [&] {
        QWidget* window = status();
        return window && window->windowHandle() && window->windowHandle()->isExposed() &&
               window->frameGeometry().right() == 1919;
    };
    const cv::Point stop = (track::StatusWindow::stopControl.tl() + track::StatusWindow::stopControl.br()) / 2;
    std::optional<QPoint> stopOnScreen;
    bool overBeneath = false;
    const std::deque<Step> steps{waitUntil(placed), pause(5), act([&] {
                                     stopOnScreen = picturePointOnScreen("Corvana", stop);
                                     overBeneath = stopOnScreen && beneath.frameGeometry().contains(*stopOnScreen);
                                     if (stopOnScreen) xClick(*stopOnScreen);
                                 })};
    const auto log =
        useScriptedCameras(root->devices(), {{lightPicture(pictureSize, std::nullopt), steps, plentyOfFrames}});
    trackToTheEnd(root.get());

    ASSERT_TRUE(stopOnScreen.has_value());
    ASSERT_TRUE(overBeneath) << "the user's window, at " << text(beneath.frameGeometry())
                             << ", does not lie beneath the stop control at " << stopOnScreen->x() << ","
                             << stopOnScreen->y();
    EXPECT_LT(log->reads, plentyOfFrames) << "the click did not end the run";
    QCoreApplication::processEvents();
    EXPECT_EQ(beneathPresses, 0) << "the click went through to the window beneath";
    EXPECT_TRUE(beneath.isVisible()) << "the window beneath was closed";
    EXPECT_TRUE(root->isVisible());
}

}  // namespace
