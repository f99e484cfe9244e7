// SPDX-FileCopyrightText: 2026 The Corvana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mouse.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <string>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include "base/failure.h"
#include "platform/button_guardian.h"

namespace platform {
namespace {

std::string displayName() {
    const std::string name = XDisplayName(nullptr);
    return name.empty() ? QCoreApplication::translate("Mouse", "(DISPLAY is not set)").toStdString() : "\"" + name + "\"";
}

// X coordinates are 16-bit; clamping first keeps absurd positions from
// overflowing the conversion.
int pixel(double v) { return static_cast<int>(std::lround(std::clamp(v, -32768.0, 32767.0))); }

class XTestMouse : public Mouse {
public:
    XTestMouse() : display_(XOpenDisplay(nullptr)) {
        if (!display_)
            throw base::Failure(QCoreApplication::translate("Mouse", "Cannot open the X display %1 to move the mouse.").arg(QString::fromStdString(displayName())).toStdString());
        int event = 0, error = 0, major = 0, minor = 0;
        if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
            XCloseDisplay(display_);
            throw base::Failure(QCoreApplication::translate("Mouse", "The X display %1 has no XTest extension, so the mouse cannot be moved.").arg(QString::fromStdString(displayName())).toStdString());
        }
        startButtonGuardian();
    }
    ~XTestMouse() override {
        if (held_) release();
        XCloseDisplay(display_);
    }
    XTestMouse(const XTestMouse&) = delete;
    XTestMouse& operator=(const XTestMouse&) = delete;

    void move(double x, double y) override {
        XTestFakeMotionEvent(display_, DefaultScreen(display_), pixel(x), pixel(y), CurrentTime);
        XSync(display_, False);
    }
    void press() override { button(true); }
    void release() override { button(false); }
    void drag(double fromX, double fromY, double toX, double toY) override {
        move(fromX, fromY);
        press();
        move(toX, toY);
        release();
    }
    void click(Button which) override {
        if (which == Button::left) {
            release();
            press();
            release();
            return;
        }
        // The guardian watches the left button only: no other is ever left
        // down between two calls.
        for (const Bool down : {True, False}) {
            XTestFakeButtonEvent(display_, static_cast<unsigned>(which), down, CurrentTime);
            XSync(display_, False);
        }
    }
    bool held() const { return held_; }

private:
    // The guardian hears of a press before it goes out and of a release
    // after it has: a death between the two leaves it letting go of a button
    // that is already up, never missing one that is down. Only changes go
    // out: drag mode presses again in every frame, and each would cost a
    // round trip to the server and wake every client listening for the
    // button state.
    void button(bool down) {
        if (down == held_) return;
        if (down) guardianButtonDown();
        XTestFakeButtonEvent(display_, 1, down ? True : False, CurrentTime);
        XSync(display_, False);
        if (!down) guardianButtonUp();
        held_ = down;
    }

    Display* display_;
    bool held_ = false;
};

// The real device, opened once and kept: its connection is what holds a
// press, so it is also what lets go of one.
std::unique_ptr<XTestMouse>& realMouse() {
    static std::unique_ptr<XTestMouse> real;
    return real;
}

XTestMouse& device() {
    std::unique_ptr<XTestMouse>& real = realMouse();
    if (!real) real = std::make_unique<XTestMouse>();
    return *real;
}

// Holds nothing of its own: the device stays the process's, shared by every
// run, and is only made once something is done with it.
class SharedXTestMouse : public Mouse {
public:
    void move(double x, double y) override { device().move(x, y); }
    void press() override { device().press(); }
    void release() override { device().release(); }
    void drag(double fromX, double fromY, double toX, double toY) override {
        device().drag(fromX, fromY, toX, toY);
    }
    void click(Button button) override { device().click(button); }
};

}  // namespace

std::shared_ptr<Mouse> xtestMouse() { return std::make_shared<SharedXTestMouse>(); }

void releaseLeftButtonIfHeld() {
    const auto& real = realMouse();
    if (real && real->held()) real->release();
}

}  // namespace platform
