// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The status window of a run under a real window manager: in a corner, the
// focus left where the user had it, and the pointer let through to the
// window beneath.
#include <QLabel>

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

// What held while the status window was up.
struct Seen {
    QRect frame;
    QRect picture;
    unsigned long focus = 0;
    std::vector<bool> beneath;  // presses and releases the window beneath got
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
    const unsigned long focusBefore = xFocus();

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
            beneath = std::make_unique<ButtonLogger>(seen.frame);
            beneath->stackBelow(status()->winId());
            xClick(seen.picture.center());
        }),
        pause(5), act([&] {
            seen.beneath = beneath->take();
            xCloseRequest(status());
        })};
    const auto log = useScriptedCameras({{lightPicture(pictureSize, std::nullopt), steps, 1200}});
    gui::startTracking(root.get());

    EXPECT_EQ(seen.frame.topLeft(), QPoint(1920 - seen.frame.width(), 0)) << "the top-right corner";
    EXPECT_LT(seen.frame.width(), 400);
    EXPECT_LT(seen.frame.height(), 250);
    EXPECT_EQ(seen.focus, focusBefore) << "the status window took the focus";
    EXPECT_EQ(seen.beneath, std::vector<bool>({true, false})) << "the click did not reach the window beneath";
    EXPECT_LT(log->reads, 1000) << "the close request did not end the run";
    EXPECT_TRUE(root->isVisible());
}

}  // namespace
