// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <vector>

#include <gtest/gtest.h>

// Qt before Xlib: Xlib's macros break Qt's headers.
#include "support/x_desktop.h"

#include <X11/Xlib.h>

#include "platform/mouse.h"
#include "track/pointer.h"

namespace {

// Reads the pointer back over a connection of its own, as any other client
// on the display would see it.
class RealMouse : public ::testing::Test {
protected:
    void SetUp() override {
        observer = XOpenDisplay(nullptr);
        ASSERT_NE(observer, nullptr);
    }
    void TearDown() override {
        // The display outlives this test: never leave the button down for the next.
        platform::xtestMouse()->release();
        if (observer) XCloseDisplay(observer);
    }

    Display* observer = nullptr;
};

TEST_F(RealMouse, DragHoldsTheButtonAtTheScaledPositionUntilReleased) {
    track::drag(*platform::xtestMouse(), {500, 500}, 800, 600, {0, 0});
    PointerReading now = readPointer();
    EXPECT_EQ(now.at.x(), 400);
    EXPECT_EQ(now.at.y(), 300);
    EXPECT_TRUE(now.leftDown);

    track::drag(*platform::xtestMouse(), {999, 999}, 800, 600, {0, 0});
    now = readPointer();
    EXPECT_EQ(now.at.x(), 799);
    EXPECT_EQ(now.at.y(), 599);
    EXPECT_TRUE(now.leftDown);

    platform::xtestMouse()->release();
    EXPECT_FALSE(readPointer().leftDown);
}

// A window over the whole screen sees the button go down at the previous
// position and come up at the new one.
TEST_F(RealMouse, DrawWithAPreviousPositionDragsFromThereAndEndsWithTheButtonUp) {
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.event_mask = StructureNotifyMask | ButtonPressMask | ButtonReleaseMask;
    const Window canvas = XCreateWindow(observer, DefaultRootWindow(observer), 0, 0, 1920, 1080, 0, CopyFromParent,
                                        InputOnly, CopyFromParent, CWOverrideRedirect | CWEventMask, &attributes);
    XMapWindow(observer, canvas);
    XEvent event;
    XWindowEvent(observer, canvas, StructureNotifyMask, &event);

    const cv::Point2d at = track::draw(*platform::xtestMouse(), {250, 750}, 800, 600, cv::Point2d(700, 100), {0, 0});
    EXPECT_EQ(at, cv::Point2d(200, 450));
    const PointerReading now = readPointer();
    EXPECT_EQ(now.at.x(), 200);
    EXPECT_EQ(now.at.y(), 450);
    EXPECT_FALSE(now.leftDown);

    std::vector<std::array<int, 3>> buttons;
    while (XCheckWindowEvent(observer, canvas, ButtonPressMask | ButtonReleaseMask, &event))
        buttons.push_back({event.type, event.xbutton.x_root, event.xbutton.y_root});
    EXPECT_EQ(buttons, (std::vector<std::array<int, 3>>{{ButtonPress, 700, 100}, {ButtonRelease, 200, 450}}));
    XDestroyWindow(observer, canvas);
}

TEST_F(RealMouse, APressThisProcessMadeIsLetGoOnTheWayOut) {
    platform::releaseLeftButtonIfHeld();
    platform::xtestMouse()->move(10, 10);
    platform::xtestMouse()->press();
    ASSERT_TRUE(readPointer().leftDown);
    platform::releaseLeftButtonIfHeld();
    EXPECT_FALSE(readPointer().leftDown);
}

}  // namespace
