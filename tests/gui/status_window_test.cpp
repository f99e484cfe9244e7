// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The status window of a run under a real window manager: in a corner, the
// focus left where the user had it, and the pointer let through to the
// window beneath.
#include <QLabel>
#include <string>

#include "gui/tracking_launcher.h"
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
    // Framed by the window manager and moved into its corner.
    const auto placed = [&] {
        QWidget* window = status();
        return window && window->frameGeometry() != window->geometry() &&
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
    const auto log = useScriptedCameras(root->devices(), {{lightPicture(pictureSize, std::nullopt), steps, 1200}});
    trackToTheEnd(root.get());

    EXPECT_EQ(seen.frame.topLeft(), QPoint(1920 - seen.frame.width(), 0)) << "the top-right corner";
    EXPECT_LT(seen.frame.width(), 400);
    EXPECT_LT(seen.frame.height(), 250);
    // Neither the status window nor its frame has the focus (a window
    // manager may park it on a window of its own meanwhile).
    EXPECT_EQ(xNameOf(seen.focus).find("[" + std::to_string(seen.statusWindow)), std::string::npos)
        << "the status window took the focus: " << xNameOf(seen.focus);
    EXPECT_EQ(xNameOf(seen.statusWindow).find("[" + std::to_string(seen.focus) + "]"), std::string::npos)
        << "the focus is on the status window's frame";
    EXPECT_EQ(seen.beneath, std::vector<bool>({true, false})) << "the click did not reach the window beneath but " << seen.underPointer;
    EXPECT_LT(log->reads, 1000) << "the close request did not end the run";
    EXPECT_TRUE(root->isVisible());
}

}  // namespace
